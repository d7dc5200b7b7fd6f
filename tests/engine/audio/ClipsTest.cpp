#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Music.h"
#include "engine/audio/SoundEffects.h"

namespace zv {
namespace {

// One library for the whole file: making every clip takes a moment.
ClipLibrary& library() {
  static ClipLibrary lib;
  return lib;
}

const AudioClip& clip(std::string_view name) {
  const AudioClip* c = library().get(name);
  if (!c) throw std::runtime_error("no clip " + std::string(name));
  return *c;
}

// Pitch of a beep from its zero crossings while it sounds, Hz.
double toneHz(const AudioClip& c) {
  int crossings = 0, sounding = 0;
  for (size_t i = 1; i < c.frames(); ++i) {
    if (std::fabs(c[i]) < 0.02f && std::fabs(c[i - 1]) < 0.02f) continue;
    ++sounding;
    crossings += (c[i - 1] < 0) != (c[i] < 0) ? 1 : 0;
  }
  return sounding ? crossings / 2.0 / (static_cast<double>(sounding) / c.sampleRate()) : 0;
}

TEST(ClipsTest, EveryNamedClipIsMadeAudibleAndInRange) {
  ASSERT_EQ(ClipLibrary::builtInNames().size(), 21u);
  for (std::string_view name : ClipLibrary::builtInNames()) {
    SCOPED_TRACE(std::string(name));
    ASSERT_TRUE(library().has(name));
    const AudioClip* c = library().get(name);
    ASSERT_NE(c, nullptr);
    ASSERT_GT(c->frames(), 100u);
    double energy = 0;
    for (size_t i = 0; i < c->frames(); ++i) {
      ASSERT_TRUE(std::isfinite((*c)[i]));
      ASSERT_LE(std::fabs((*c)[i]), 1.0f);
      energy += (*c)[i] * (*c)[i];
    }
    EXPECT_GT(std::sqrt(energy / c->frames()), 0.01);  // RMS: clearly not silent
  }
  EXPECT_FALSE(library().has("no_such_clip"));
  EXPECT_EQ(library().get("no_such_clip"), nullptr);
}

TEST(ClipsTest, TheSameCodeMakesTheSameSamples) {
  // Built-in clips are shared within a process, so compare against a fresh making of the same recipe.
  struct Fresh {
    std::string_view name;
    std::vector<float> samples;
  };
  const Fresh fresh[] = {
      {"crash", sfx::crash()}, {"spray", sfx::spray()}, {"music_police", music::loop(music::Mode::Police)}};
  for (const Fresh& f : fresh) {
    std::string_view name = f.name;
    const AudioClip& a = clip(name);
    AudioClip other(std::string(name), 44100, f.samples);
    const AudioClip* b = &other;
    ASSERT_EQ(a.frames(), b->frames()) << name;
    for (size_t i = 0; i < a.frames(); ++i) ASSERT_EQ(a[i], (*b)[i]) << name << " at " << i;
  }
}

TEST(ClipsTest, LoopsHaveNoSeam) {
  // The step from the last sample back to the first is no bigger than steps inside the loop. (The
  // music loops are left out: a beat on their first step is a step by design.)
  for (std::string_view name : {"engine", "spray", "sensor_far", "sensor_mid", "sensor_near"}) {
    const AudioClip& c = clip(name);
    double sum = 0;
    for (size_t i = 1; i < c.frames(); ++i) sum += std::fabs(c[i] - c[i - 1]);
    double typical = sum / static_cast<double>(c.frames() - 1);
    double seam = std::fabs(c[0] - c[c.frames() - 1]);
    EXPECT_LE(seam, 4 * typical + 1e-4) << name;
  }
}

TEST(ClipsTest, SensorBandsAndCountDownAreTellableApart) {
  const AudioClip &far = clip("sensor_far"), &mid = clip("sensor_mid"), &near = clip("sensor_near");
  EXPECT_GT(far.seconds(), mid.seconds());  // the beat quickens as the car gets closer
  EXPECT_GT(mid.seconds(), near.seconds());
  EXPECT_LT(toneHz(far), toneHz(mid));  // and the beep rises
  EXPECT_LT(toneHz(mid), toneHz(near));
  EXPECT_GT(clip("count_go").seconds(), 2 * clip("count_beep").seconds());
}

TEST(ClipsTest, AnAddedClipCannotReplaceOneInUse) {
  ClipLibrary lib;
  const AudioClip* coin = lib.get("coin");
  EXPECT_EQ(lib.add(std::make_unique<AudioClip>("coin", 8000, std::vector<float>(10, 0.5f))), coin);
  const AudioClip* mine = lib.add(std::make_unique<AudioClip>("mine", 8000, std::vector<float>(10, 0.5f)));
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(lib.get("mine"), mine);
  EXPECT_EQ(mine->frames(), 10u);
}

}  // namespace
}  // namespace zv
