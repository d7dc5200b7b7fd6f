// The window losing focus holds game time and the sound; getting it back gives both back as they
// were, whatever the game had set.
#include <gtest/gtest.h>

#include "app/FocusPause.h"
#include "engine/audio/AudioSystem.h"
#include "helpers/TestEngine.h"

namespace zv::app {
namespace {

TEST(FocusPause, HoldsTimeAndSoundUntilFocusReturns) {
  test::TestEngine t;
  auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
  t.engine.time().timeScale = 0.5;
  FocusPause focus;
  focus.focusLost(t.engine);
  // Minimising after alt-tab: a second notice must not take the held state as the game's own.
  focus.focusLost(t.engine);
  double before = t.engine.time().time;
  t.frames(30);
  EXPECT_EQ(t.engine.time().time, before);
  EXPECT_TRUE(audio.muted());
  focus.focusGained(t.engine);
  EXPECT_EQ(t.engine.time().timeScale, 0.5);
  EXPECT_FALSE(audio.muted());
  t.frames(60);
  EXPECT_NEAR(t.engine.time().time - before, 0.5, 1e-9);
  // A focus notice without a loss before it changes nothing.
  focus.focusGained(t.engine);
  EXPECT_EQ(t.engine.time().timeScale, 0.5);
}

TEST(FocusPause, KeepsWhatWasSetMeanwhile) {
  test::TestEngine t;
  auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
  audio.setMuted(true);
  FocusPause focus;
  focus.focusLost(t.engine);
  t.engine.time().timeScale = 2;  // set by the game while the window was away
  focus.focusGained(t.engine);
  EXPECT_EQ(t.engine.time().timeScale, 2);
  EXPECT_TRUE(audio.muted());
}

}  // namespace
}  // namespace zv::app
