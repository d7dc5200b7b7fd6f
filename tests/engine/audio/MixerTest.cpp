#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace zv {
namespace {

constexpr int kRate = 48000;  // Hz, mixer and test clips alike, so pitch 1 reads one sample a frame

AudioClip sineClip(double hz, double seconds, float amp = 0.5f) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amp * static_cast<float>(std::sin(6.283185307 * hz * i / kRate));
  return AudioClip("sine", kRate, std::move(s));
}

std::vector<float> render(Mixer& m, size_t frames) {
  std::vector<float> out(frames * 2);
  m.render(out.data(), frames);
  return out;
}

int zeroCrossingsLeft(const std::vector<float>& out) {
  int n = 0;
  for (size_t i = 2; i < out.size(); i += 2) n += (out[i - 2] < 0) != (out[i] < 0) ? 1 : 0;
  return n;
}

TEST(MixerTest, PitchScalesThePlaybackRate) {
  AudioClip clip = sineClip(480, 2.0);  // 960 crossings a second at pitch 1
  struct Case {
    float pitch;
    int crossingsIn500ms;
  };
  for (Case c : {Case{0.5f, 240}, Case{1.0f, 480}, Case{2.0f, 960}, Case{3.0f, 1440}}) {
    Mixer m(kRate);
    VoiceStart start;
    start.pitch = c.pitch;
    start.loop = true;
    m.start(clip, start);
    EXPECT_NEAR(zeroCrossingsLeft(render(m, kRate / 2)), c.crossingsIn500ms, 2) << "pitch " << c.pitch;
  }
  // A change while playing takes effect on the next block.
  Mixer m(kRate);
  VoiceId v = m.start(clip, VoiceStart{.loop = true});
  render(m, 1024);
  m.setPitch(v, 2.0f);
  EXPECT_NEAR(zeroCrossingsLeft(render(m, kRate / 2)), 960, 2);
}

TEST(MixerTest, ManyLoudVoicesStayInsideTheRails) {
  // Full-scale square waves at four times unity gain: the sum is far past 1 before the limit.
  std::vector<float> square(kRate / 10);
  for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 1.0f : -1.0f;
  AudioClip loud("square", kRate, square);
  std::vector<float> bad = {0.0f, NAN, INFINITY, -INFINITY, 1e38f, 0.0f};
  AudioClip broken("broken", kRate, bad);

  Mixer m(kRate);
  for (int i = 0; i < 100; ++i)
    m.start(i == 7 ? broken : loud, VoiceStart{.loop = true, .gainLeft = 4, .gainRight = 4});
  EXPECT_EQ(m.activeVoices(), Mixer::kMaxVoices);  // the rest were refused, not crashed

  auto out = render(m, 4096);
  float peak = 0;
  for (float x : out) {
    ASSERT_TRUE(std::isfinite(x));
    ASSERT_LE(std::fabs(x), 1.0f);
    peak = std::max(peak, std::fabs(x));
  }
  EXPECT_GT(peak, 0.9f);                    // limited, not muted
  EXPECT_EQ(Mixer::softLimit(0.5f), 0.5f);  // quiet sound passes untouched
  EXPECT_LT(Mixer::softLimit(0.9f), 0.9f);
  EXPECT_GT(Mixer::softLimit(0.9f), Mixer::softLimit(0.85f));  // still rising: no flat clipping
}

TEST(MixerTest, FullPoolGivesUpAOneShotButNeverALoop) {
  AudioClip clip = sineClip(200, 1.0);
  Mixer m(kRate);
  std::vector<VoiceId> loops;
  for (int i = 0; i < Mixer::kMaxVoices - 1; ++i) loops.push_back(m.start(clip, VoiceStart{.loop = true}));
  VoiceId shot = m.start(clip, VoiceStart{.gainLeft = 0.1f, .gainRight = 0.1f});
  VoiceId next = m.start(clip, VoiceStart{});
  EXPECT_TRUE(next);
  EXPECT_FALSE(m.alive(shot));
  for (VoiceId l : loops) EXPECT_TRUE(m.alive(l));

  m.stop(next);
  m.start(clip, VoiceStart{.loop = true});  // the pool is now all loops
  EXPECT_FALSE(m.start(clip, VoiceStart{}));
}

TEST(MixerTest, AStaleHandleLeavesTheSlotsNextVoiceAlone) {
  AudioClip shortClip = sineClip(200, 0.01);
  AudioClip longClip = sineClip(300, 1.0);
  Mixer m(kRate);
  VoiceId old = m.start(shortClip, VoiceStart{});
  m.advance(kRate / 10);  // it ends
  EXPECT_FALSE(m.alive(old));
  VoiceId fresh = m.start(longClip, VoiceStart{});  // takes the same slot
  m.stop(old);
  m.setPitch(old, 5);
  m.setPaused(old, true);
  EXPECT_TRUE(m.alive(fresh));
  EXPECT_FALSE(m.paused(fresh));
  EXPECT_NEAR(zeroCrossingsLeft(render(m, kRate / 10)), 60, 2);  // still at its own pitch
}

TEST(MixerTest, AStopFadesOutOverOneBlockInsteadOfCutting) {
  AudioClip clip = sineClip(100, 1.0, 0.8f);
  Mixer m(kRate);
  VoiceId v = m.start(clip, VoiceStart{.loop = true});
  render(m, 120);  // a quarter period in: near the crest
  m.stop(v);
  EXPECT_FALSE(m.alive(v));
  auto out = render(m, Mixer::kBlockFrames);
  EXPECT_GT(std::fabs(out[0]), 0.5f);  // no jump to silence on the first frame
  EXPECT_LT(std::fabs(out[out.size() - 2]), 0.01f);
  EXPECT_EQ(m.activeVoices(), 0);
}

}  // namespace
}  // namespace zv
