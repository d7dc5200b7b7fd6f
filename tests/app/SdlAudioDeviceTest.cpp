#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "app/SdlAudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

// SDL's silent "dummy" output still runs its audio thread, so the mixer is pulled for real.
TEST(SdlAudioDeviceTest, TheDeviceThreadPlaysAClipToItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TestEngine t;
  registerAudioClasses(t.engine.registry());
  auto& audio = t.engine.addSystem<AudioSystem>(t.engine);
  if (!app::attachSdlAudio(t.engine)) GTEST_SKIP() << "no SDL audio driver here";

  auto& o = t.engine.world().createObject("Beep");
  auto* s = o.addComponent<AudioSource>();
  s->clip = "count_beep";  // 0.2 s
  s->play();
  // Game frames of no time at all: only the device thread can move the clip on.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (s->isPlaying() && std::chrono::steady_clock::now() < deadline) {
    t.frames(1, 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(s->isPlaying());
  audio.setDevice(nullptr);  // back to the null device: the SDL one closes cleanly
  s->play();
  t.frames(3, 0.1);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace zv
