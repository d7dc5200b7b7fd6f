// Many fingers at once (a hostile or broken touch screen): a frame's cost must grow with the number of touch
// ids, not with its square.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"

namespace {

using namespace zv;

void BM_FrameWithManyTouches(benchmark::State& state) {
  auto engine = std::make_unique<Engine>(std::make_unique<MemoryStore>());
  engine->log().setEcho(false);
  const int fingers = static_cast<int>(state.range(0));
  for (int id = 0; id < fingers; ++id) engine->input().touchDown(id, {10, 10});
  engine->frame(1.0 / 60);
  float x = 0;
  for (auto _ : state) {
    x = x > 1000 ? 0 : x + 1;
    for (int id = 0; id < fingers; ++id) engine->input().touchMove(id, {x, 10});
    engine->frame(1.0 / 60);
  }
  state.SetComplexityN(fingers);
}
BENCHMARK(BM_FrameWithManyTouches)
    ->RangeMultiplier(4)
    ->Range(64, 4096)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
