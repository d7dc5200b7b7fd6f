// The game's own sounds heard through the real mixer: the player's engine note and the count-down.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundEffects.h"
#include "game/ingame/EngineSound.h"
#include "game/ingame/IngameClasses.h"
#include "helpers/RecordingDevice.h"
#include "vehicle/CarTestKit.h"
#include "vehicle/look/CarLamps.h"

namespace zv::game {
namespace {

constexpr size_t kMinLag = test::RecordingDevice::kRate / 600, kMaxLag = test::RecordingDevice::kRate / 10;

// How often `window` frames of the left channel from `from` repeat, Hz: the shortest lag whose
// normalised autocorrelation peaks within 3 % of the best. A part of the cycle (one firing of the
// engine) repeats less well, and a multiple of it is longer.
double fundamentalHz(const test::RecordingDevice& rec, size_t from, size_t window) {
  std::vector<double> r(kMaxLag + 2, 0.0);
  for (size_t lag = kMinLag; lag <= kMaxLag + 1; ++lag) {
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = 0; i < window; ++i) {
      double x = rec.left(from + i), y = rec.left(from + i + lag);
      xy += x * y;
      xx += x * x;
      yy += y * y;
    }
    r[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
  }
  double best = 0;
  for (size_t lag = kMinLag; lag <= kMaxLag; ++lag) best = std::max(best, r[lag]);
  for (size_t lag = kMinLag + 1; lag <= kMaxLag; ++lag)
    if (r[lag] >= 0.97 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
      return static_cast<double>(test::RecordingDevice::kRate) / static_cast<double>(lag);
  return 0;
}

TEST(EngineSoundTest, PitchRisesWithTheRevsInTheMix) {
  test::CarTestEngine t;
  registerCarLookClasses(t.engine.registry());
  registerAudioClasses(t.engine.registry());
  registerIngameClasses(t.engine.registry());
  auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
  auto owned = std::make_unique<test::RecordingDevice>();
  test::RecordingDevice& rec = *owned;
  audio.setDevice(std::move(owned));
  ASSERT_TRUE(t.flat(R"js({"prefab": "car1", "name": "Player(Drift)", "position": [0, 0.6, 0],
      "components": [{"class": "EngineSound"}]})js"));
  CarController& car = *t.player();
  t.seconds(0.5);  // settles on its wheels, idling
  auto* sound = t.find("Player(Drift)")->getComponent<AudioSource>();
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->isPlaying());

  // Two seconds of the player revving: idling, then the throttle floored, each 0.02 s step's pitch
  // read back, and the mix listened to at the end of each phase.
  auto heardHz = [&rec] {
    constexpr size_t kWindow = test::RecordingDevice::kRate / 10;
    return fundamentalHz(rec, rec.frames() - kWindow - kMaxLag - 1, kWindow);
  };
  // The note repeats once a revolution: it fires twice in it, and no two cylinders sound alike.
  auto wantHz = [&car] { return car.rpm() / 60.0; };
  double idleHz = 0, idleWant = 0;
  float idleVolume = 0;
  for (int step = 0; step < 100; ++step) {
    car.setDriverInput(test::input(step < 25 ? 0.0f : 1.0f));
    t.seconds(0.02);
    EXPECT_NEAR(sound->pitch, car.rpm() / sfx::kEngineRpm, 1e-3) << "step " << step;
    if (step == 24) {
      idleHz = heardHz();
      idleWant = wantHz();
      idleVolume = sound->volume;
    }
  }
  double revHz = heardHz(), revWant = wantHz();
  EXPECT_NEAR(idleHz, idleWant, 0.1 * idleWant);
  EXPECT_NEAR(revHz, revWant, 0.1 * revWant);
  EXPECT_GT(revWant, 2.5 * idleWant) << "the car did not rev";
  EXPECT_GT(sound->volume, idleVolume + 0.3f) << "the throttle should make it louder";
}

TEST(CountBeepTest, BeepsAtEveryStepOfTheStartCount) {
  test::TestEngine t;
  registerAudioClasses(t.engine.registry());
  registerIngameClasses(t.engine.registry());
  auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
  ASSERT_TRUE(t.scene(
      R"({"name": "s", "objects": [{"name": "Countdown", "components": [{"class": "StartCount"}]}]})"));
  // At 64 frames a second every step falls on a frame.
  std::vector<double> starts;
  int before = 0;
  bool goStillSounds = false;
  for (int frame = 0; frame <= 5 * 64; ++frame) {
    t.frames(1, 1.0 / 64);
    int now = audio.mixer().activeVoices();
    if (now > before) starts.push_back(frame / 64.0);
    before = now;
    if (frame == 64 * 3 + 19) goStillSounds = now > 0;  // 0.3 s on: a number's beep would be over
  }
  ASSERT_EQ(starts.size(), 4u);
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], static_cast<double>(i), 1.5 / 64) << i;
  EXPECT_TRUE(goStillSounds);
}

}  // namespace
}  // namespace zv::game
