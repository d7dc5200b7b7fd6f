// Frame costs of the engine core: idle and busy components, waiting routines, scene loading.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"

namespace {

using namespace zv;

// Measures Engine::frame() over 1000 objects that carry one component each, then the loading of a
// large generated scene. The three component classes differ only in the work they give a frame:
// none, a counter in update(), or a coroutine to resume. engineWith() builds the populated engine
// for them, so their results can be compared directly.
class Idle : public Component {};

class Busy : public Component {
 public:
  int frames = 0;
  void update() override { ++frames; }
};

class Waiter : public Component {
 public:
  int resumes = 0;
  Routine loop() {
    for (;;) {
      // This suspension is what hands control back from the endless loop; a wait of 0 adds no
      // delay of its own.
      co_await wait(0);
      ++resumes;
    }
  }
  void start() override { startRoutine(loop()); }
};

template <typename T>
std::unique_ptr<Engine> engineWith(int count) {
  auto engine = std::make_unique<Engine>(std::make_unique<MemoryStore>());
  engine->log().setEcho(false);
  engine->registry().add<T>("T");
  for (int i = 0; i < count; ++i) engine->world().createObject("o" + std::to_string(i)).addComponent<T>();
  // One untimed frame gets first-frame work such as start() out of the way, so Waiter's routines
  // are already running when timing begins.
  engine->frame(1.0 / 60);
  return engine;
}

void BM_FrameIdleComponents(benchmark::State& state) {
  auto engine = engineWith<Idle>(1000);
  for (auto _ : state) engine->frame(1.0 / 60);
}
BENCHMARK(BM_FrameIdleComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdatingComponents(benchmark::State& state) {
  auto engine = engineWith<Busy>(1000);
  for (auto _ : state) engine->frame(1.0 / 60);
}
BENCHMARK(BM_FrameUpdatingComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingRoutines(benchmark::State& state) {
  auto engine = engineWith<Waiter>(1000);
  for (auto _ : state) engine->frame(1.0 / 60);
}
BENCHMARK(BM_FrameResumingRoutines)->Unit(benchmark::kMicrosecond);

std::string sceneText(int objects) {
  std::string s = R"({"name": "Big", "objects": [)";
  for (int i = 0; i < objects; ++i) {
    // The comma goes before each object but the first, which keeps the JSON valid for any count: 0
    // gives an empty array, 2 gives one comma.
    if (i) s += ",";
    s += R"({"name": "obj)" + std::to_string(i) + R"(", "position": [1, 2, 3], "components": [)" +
         R"({"class": "MeshRenderer", "mesh": "box", "size": [1, 1, 1], "color": [0.5, 0.5, 0.5]}]})";
  }
  return s + "]}";
}

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
  auto engine = std::make_unique<Engine>(std::make_unique<MemoryStore>());
  engine->log().setEcho(false);
  // Built once outside the loop, so the string work is not timed. The one engine takes each load
  // in turn.
  std::string text = sceneText(2000);
  for (auto _ : state) {
    engine->scenes().loadFromText(text, "big.json");
    engine->scenes().applyPending();
  }
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
