// The renderer on this machine's OpenGL (Mesa's software rasteriser when there is no GPU), offscreen,
// at 1280 × 720: the sandbox scene seen from the driving camera with four cars driving about, its
// shadows, and the on-screen driving controls. 600 frames are timed one by one; the median and the
// 99th percentile are reported as counters (milliseconds), for the draw alone (scene, shadows, UI,
// and glFinish so the software rasteriser has really finished) and for the whole frame with the
// engine's step. The target is a 99th percentile under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/GlContext.h"
#include "app/Setup.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/store/MemoryStore.h"
#include "render/PngWriter.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "vehicle/CarController.h"

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

// CPU time of the whole process (every thread of the software rasteriser included) and of the
// game's own thread: on a machine shared with other builds they say how much work a frame was when
// the wall clock cannot, and the second is the part no other core can take over.
double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

struct Timings {
  std::vector<double> draw, whole, cpu, mainCpu;
  void report(benchmark::State& state, const zv::render::Renderer& renderer) const {
    state.counters["draw_median_ms"] = percentile(draw, 0.5);
    state.counters["draw_p99_ms"] = percentile(draw, 0.99);
    state.counters["frame_median_ms"] = percentile(whole, 0.5);
    state.counters["frame_p99_ms"] = percentile(whole, 0.99);
    state.counters["frame_max_ms"] = *std::max_element(whole.begin(), whole.end());
    state.counters["cpu_median_ms"] = percentile(cpu, 0.5);
    state.counters["main_cpu_median_ms"] = percentile(mainCpu, 0.5);
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["triangles"] = static_cast<double>(renderer.triangles());
    state.counters["shadow_triangles"] = static_cast<double>(renderer.shadowTriangles());
  }
};

// Steps and draws `frames` frames, each timed on its own.
Timings run(zv::Engine& engine, zv::render::Renderer& renderer, zv::render::RenderTarget& target, int w,
            int h, int frames) {
  Timings t;
  t.draw.reserve(frames);
  t.whole.reserve(frames);
  t.cpu.reserve(frames);
  for (int i = 0; i < frames; ++i) {
    double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID), main0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    auto t0 = Clock::now();
    engine.frame(1.0 / 60);
    auto t1 = Clock::now();
    renderer.render(engine, w, h, target.fbo());
    zv::render::gl::Finish();
    auto t2 = Clock::now();
    t.draw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    t.whole.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    t.cpu.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
    t.mainCpu.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - main0);
  }
  return t;
}

// The game drawn offscreen at 1280 × 720: a context, the engine started in a scene, a renderer.
struct Offscreen {
  static constexpr int w = 1280, h = 720;
  zv::app::GlContext context;
  std::unique_ptr<zv::Engine> engine;
  std::unique_ptr<zv::render::Renderer> renderer;
  zv::render::RenderTarget target;

  // "" or what stood in the way. `drlevel` is written before the scene starts (0: none).
  std::string open(const char* scene, int drlevel = 0) {
    if (auto e = context.open(true, 64, 64, "bench"); !e.empty()) return e;
    zv::ClipLibrary::makeInBackground(true);  // as the game does: no scene load waits for its sounds
    zv::app::Options options;
    options.scene = scene;
    engine = zv::app::makeEngine(options, std::make_unique<zv::MemoryStore>());
    engine->log().setEcho(false);
    if (drlevel > 0) engine->store().writeInt("drlevels", drlevel);
    if (!zv::app::startFirstScene(*engine, options)) return std::string("no scene ") + scene;
    renderer = std::make_unique<zv::render::Renderer>(engine->log(), engine->assetsDir());
    if (auto e = renderer->init(); !e.empty()) return e;
    target.ensure(w, h, true);
    return {};
  }
  Timings frames(int n) { return run(*engine, *renderer, target, w, h, n); }
  // With ZORVANTI_BENCH_SHOTS=DIR set, the last frame drawn is kept as DIR/NAME.png, to compare
  // pictures before and after a change to the renderer.
  void keepPicture(const char* name) {
    const char* dir = std::getenv("ZORVANTI_BENCH_SHOTS");
    if (!dir || !*dir) return;
    std::vector<uint8_t> pixels;
    zv::render::readPixels(target.fbo(), w, h, pixels);
    zv::render::writePng(std::string(dir) + "/" + name + ".png", w, h, pixels);
  }
};

void BM_RenderSandboxFourCars(benchmark::State& state) {
  Offscreen o;
  if (auto e = o.open("sandbox"); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  zv::Engine& engine = *o.engine;
  // The sandbox has two cars; two more join beside the player, and all four drive.
  for (float x : {-4.0f, 4.0f})
    if (zv::GameObject* car = engine.scenes().instantiate("playercar")) engine.teleport(*car, {x, 0, 6});
  engine.scenes().instantiate("DrivingControls");
  engine.frame(1.0 / 60);
  int cars = 0;
  for (auto* c : engine.world().findObjectsOfType<zv::CarController>()) {
    c->holdDriverInput(zv::DriveInput{0.5f, 0, cars % 2 ? 0.3f : -0.2f, 0, 0});
    ++cars;
  }
  state.counters["cars"] = cars;
  Timings t;
  for (auto _ : state) t = o.frames(600);
  t.report(state, *o.renderer);
  o.keepPicture("sandbox");
}
BENCHMARK(BM_RenderSandboxFourCars)->Iterations(1)->Unit(benchmark::kMillisecond);

// A drift level (the argument: 7, the one the headless figures use, and the first and the last)
// from the player's chase camera, its pilot driving: loaded, through the countdown's hand-over and
// 600 frames of the drive. handover_max_ms is the worst frame before the drive after the process's
// first.
void BM_RenderDriftLevel(benchmark::State& state) {
  Offscreen o;
  if (auto e = o.open("drift", static_cast<int>(state.range(0))); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  Timings t;
  for (auto _ : state) {
    Timings countdown = o.frames(260);
    if (zv::Component* pilot = o.engine->world().findByClass("DriftPilot", true))
      pilot->classInfo().op("engage")->call(*pilot);
    t = o.frames(600);
    // The process's first frame (its shaders compiled) is counted apart from the countdown's.
    state.counters["process_first_ms"] = countdown.whole.front();
    state.counters["handover_max_ms"] = *std::max_element(countdown.whole.begin() + 1, countdown.whole.end());
  }
  t.report(state, *o.renderer);
  o.keepPicture(("drift" + std::to_string(state.range(0))).c_str());
}
BENCHMARK(BM_RenderDriftLevel)->Arg(7)->Arg(1)->Arg(18)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// A scene as a player reaches it: the game started in the main menu and drawn for half a second,
// then the scene loaded and played through its start countdown to the drive (12 s: the race's
// countdown is the longest). worst_ms is the worst frame from the load on, worst_at the frame it
// was (0: the frame the new scene arrived); process_first_ms is the process's very first frame, in
// the menu. after_load_... leave out the frame the scene arrived in, which also loads it.
void BM_RenderSceneStart(benchmark::State& state, const char* scene) {
  Offscreen o;
  if (auto e = o.open("MainMenu"); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  for (auto _ : state) {
    Timings menu = o.frames(30);
    o.engine->scenes().load(scene);
    Timings play = o.frames(720);
    auto worst = std::max_element(play.whole.begin(), play.whole.end());
    state.counters["process_first_ms"] = menu.whole.front();
    state.counters["worst_ms"] = *worst;
    state.counters["worst_at"] = static_cast<double>(worst - play.whole.begin());
    state.counters["worst_draw_ms"] = play.draw[worst - play.whole.begin()];
    auto late = std::max_element(play.whole.begin() + 1, play.whole.end());
    state.counters["after_load_worst_ms"] = *late;
    state.counters["after_load_worst_at"] = static_cast<double>(late - play.whole.begin());
    // The game thread's own work, which the other builds on the machine do not inflate as much.
    auto busy = std::max_element(play.mainCpu.begin() + 1, play.mainCpu.end());
    state.counters["after_load_main_cpu_max_ms"] = *busy;
    state.counters["after_load_main_cpu_max_at"] = static_cast<double>(busy - play.mainCpu.begin());
    state.counters["load_main_cpu_ms"] = play.mainCpu.front();
    state.counters["frame_median_ms"] = percentile(play.whole, 0.5);
  }
  if (o.engine->scenes().currentName() != scene) state.SkipWithError("the scene did not load");
  o.keepPicture((std::string("start_") + scene).c_str());
}
BENCHMARK_CAPTURE(BM_RenderSceneStart, Garage, "Garage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, park, "park")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, drift, "drift")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, driftfree1, "driftfree1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, driftfree2, "driftfree2")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, race, "race")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, police, "police")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, free, "free")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, sandbox, "sandbox")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, promo, "promo")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSceneStart, helpers, "helpers")->Iterations(1)->Unit(benchmark::kMillisecond);
