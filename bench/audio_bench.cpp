// The audio mix path: what the device thread does every block, and the game thread's once-a-frame
// hand-over of source state. Neither allocates.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Music.h"
#include "engine/audio/SoundEffects.h"
#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"

namespace {

// Four timings taken at separate points along the sound path. The first drives a bare Mixer with
// looping voices and renders blocks from it. The second builds an Engine whose AudioSystem is
// stepped by hand over a set of AudioSource components. The last two make sample data and need
// neither a mixer nor an engine. Set-up of voices and objects stays outside the timed loops.
constexpr int kRate = 48000;            // Hz
constexpr size_t kBlock = kRate / 100;  // one 10 ms block
constexpr int kSources = 32;

constexpr std::array<std::string_view, 8> kClips = {"engine", "music_race", "spray",    "sensor_near",
                                                    "crash",  "drill",      "air_hiss", "coin"};

void BM_Mix32SourcesOneBlock(benchmark::State& state) {
  zv::ClipLibrary clips;
  zv::Mixer mixer(kRate);
  for (int i = 0; i < kSources; ++i) {
    zv::VoiceStart start;
    // Looping keeps the voices from running out, however many blocks the benchmark asks for.
    start.loop = true;
    start.pitch = 0.7f + 0.05f * i;  // every voice resamples
    start.gainLeft = 0.3f;
    start.gainRight = 0.2f;
    // The wrapped index spreads 32 voices over 8 clips, four voices to a clip at different
    // pitches: "engine" plays at 0.7, 1.1, 1.5 and 1.9.
    mixer.start(*clips.get(kClips[static_cast<size_t>(i) % kClips.size()]), start);
  }
  // Two floats per frame, left and right: 480 frames need 960 values, while render() is given the
  // frame count.
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    mixer.render(out.data(), kBlock);
    // Nothing reads the samples, so this and the clobber below stop the compiler from dropping the
    // writes.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["voices"] = mixer.activeVoices();
  state.counters["block_ms"] = 1000.0 * kBlock / kRate;
}
BENCHMARK(BM_Mix32SourcesOneBlock);

// A frame's hand-over of 32 spatial sources (gains, pitch from rpm) to the mixer, with the null device.
void BM_SyncFrame32SpatialSources(benchmark::State& state) {
  zv::Engine engine(std::make_unique<zv::MemoryStore>());
  engine.log().setEcho(false);
  zv::registerAudioClasses(engine.registry());
  auto& audio = engine.addSystem<zv::AudioSystem>(engine);
  std::vector<zv::AudioSource*> sources;
  for (int i = 0; i < kSources; ++i) {
    auto& o = engine.world().createObject("Car");
    o.setPosition({static_cast<float>(i * 3), 0, 10});
    auto* s = o.addComponent<zv::AudioSource>();
    s->clip = "engine";
    s->loop = true;
    s->spatial = true;
    s->play();
    sources.push_back(s);
  }
  // The loop calls lateStep() without engine.frame(), so the frame length is set by hand.
  engine.time().unscaledDelta = 1.0 / 60;
  float rpm = 900;
  for (auto _ : state) {
    // Climbs 900, 913 and so on to 7010, then drops back to 900, so the pitch changes from frame
    // to frame, between about 0.48 and 3.71.
    rpm = rpm > 7000 ? 900 : rpm + 13;
    for (auto* s : sources) s->setPitch(rpm / 1890.0f);
    audio.lateStep();
  }
  state.counters["sources"] = static_cast<double>(audio.sourceCount());
}
BENCHMARK(BM_SyncFrame32SpatialSources);

// Making the clips, which happens once per process as scenes first ask for them.
void BM_MakeEffectClips(benchmark::State& state) {
  for (auto _ : state) {
    for (auto band : {zv::sfx::SensorBand::Far, zv::sfx::SensorBand::Mid, zv::sfx::SensorBand::Near})
      benchmark::DoNotOptimize(zv::sfx::sensorBeep(band).data());
    // These eleven share one signature and fit one list of function pointers. With the three beeps
    // above, the time reported is for 14 clips together.
    for (auto make :
         {zv::sfx::click, zv::sfx::drill, zv::sfx::airHiss, zv::sfx::spray, zv::sfx::crash, zv::sfx::coin,
          zv::sfx::checkpoint, zv::sfx::zoneComplete, zv::sfx::countBeep, zv::sfx::countGo, zv::sfx::engine})
      benchmark::DoNotOptimize(make().data());
  }
}
BENCHMARK(BM_MakeEffectClips)->Unit(benchmark::kMillisecond);

void BM_MakeMusicLoop(benchmark::State& state) {
  auto mode = static_cast<zv::music::Mode>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(zv::music::loop(mode).data());
}
BENCHMARK(BM_MakeMusicLoop)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
