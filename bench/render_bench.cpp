// The renderer on this machine's OpenGL (Mesa's software rasteriser when there is no GPU), offscreen,
// at 1280 × 720: the sandbox scene seen from the driving camera with four cars driving about, its
// shadows, and the on-screen driving controls. 600 frames are timed one by one; the median and the
// 99th percentile are reported as counters (milliseconds), for the draw alone (scene, shadows, UI,
// and glFinish so the software rasteriser has really finished) and for the whole frame with the
// engine's step. The target is a 99th percentile under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/GlContext.h"
#include "app/Setup.h"
#include "engine/store/MemoryStore.h"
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

struct Timings {
  std::vector<double> draw, whole;
  void report(benchmark::State& state, const zv::render::Renderer& renderer) const {
    state.counters["draw_median_ms"] = percentile(draw, 0.5);
    state.counters["draw_p99_ms"] = percentile(draw, 0.99);
    state.counters["frame_median_ms"] = percentile(whole, 0.5);
    state.counters["frame_p99_ms"] = percentile(whole, 0.99);
    state.counters["frame_max_ms"] = *std::max_element(whole.begin(), whole.end());
    state.counters["draw_calls"] = renderer.drawCalls();
  }
};

// Steps and draws `frames` frames, each timed on its own.
Timings run(zv::Engine& engine, zv::render::Renderer& renderer, zv::render::RenderTarget& target, int w,
            int h, int frames) {
  Timings t;
  t.draw.reserve(frames);
  t.whole.reserve(frames);
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    engine.frame(1.0 / 60);
    auto t1 = Clock::now();
    renderer.render(engine, w, h, target.fbo());
    zv::render::gl::Finish();
    auto t2 = Clock::now();
    t.draw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    t.whole.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
  }
  return t;
}

void BM_RenderSandboxFourCars(benchmark::State& state) {
  zv::app::GlContext context;
  if (auto e = context.open(true, 64, 64, "bench"); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  zv::app::Options options;
  options.scene = "sandbox";
  auto engine = zv::app::makeEngine(options, std::make_unique<zv::MemoryStore>());
  engine->log().setEcho(false);
  if (!zv::app::startFirstScene(*engine, options)) {
    state.SkipWithError("no sandbox scene");
    return;
  }
  // The sandbox has two cars; two more join beside the player, and all four drive.
  for (float x : {-4.0f, 4.0f})
    if (zv::GameObject* car = engine->scenes().instantiate("playercar")) engine->teleport(*car, {x, 0, 6});
  engine->scenes().instantiate("DrivingControls");
  zv::render::Renderer renderer(engine->log(), engine->assetsDir());
  if (auto e = renderer.init(); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  zv::render::RenderTarget target;
  const int w = 1280, h = 720;
  target.ensure(w, h, true);
  engine->frame(1.0 / 60);
  int cars = 0;
  for (auto* c : engine->world().findObjectsOfType<zv::CarController>()) {
    c->holdDriverInput(zv::DriveInput{0.5f, 0, cars % 2 ? 0.3f : -0.2f, 0, 0});
    ++cars;
  }
  state.counters["cars"] = cars;

  Timings t;
  for (auto _ : state) t = run(*engine, renderer, target, w, h, 600);
  t.report(state, renderer);
}
BENCHMARK(BM_RenderSandboxFourCars)->Iterations(1)->Unit(benchmark::kMillisecond);

// Drift level 7 from the player's chase camera, its pilot driving: loaded, through the countdown's
// hand-over and 600 frames of the drive. frame_max_ms includes the hand-over.
void BM_RenderDriftLevel(benchmark::State& state) {
  zv::app::GlContext context;
  if (auto e = context.open(true, 64, 64, "bench"); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  zv::app::Options options;
  options.scene = "drift";
  auto engine = zv::app::makeEngine(options, std::make_unique<zv::MemoryStore>());
  engine->log().setEcho(false);
  engine->store().writeInt("drlevels", 7);
  if (!zv::app::startFirstScene(*engine, options)) {
    state.SkipWithError("no drift scene");
    return;
  }
  zv::render::Renderer renderer(engine->log(), engine->assetsDir());
  if (auto e = renderer.init(); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  zv::render::RenderTarget target;
  const int w = 1280, h = 720;
  target.ensure(w, h, true);
  Timings t;
  for (auto _ : state) {
    Timings countdown = run(*engine, renderer, target, w, h, 260);
    if (zv::Component* pilot = engine->world().findByClass("DriftPilot", true))
      pilot->classInfo().op("engage")->call(*pilot);
    t = run(*engine, renderer, target, w, h, 600);
    state.counters["handover_max_ms"] = *std::max_element(countdown.whole.begin(), countdown.whole.end());
  }
  t.report(state, renderer);
}
BENCHMARK(BM_RenderDriftLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
