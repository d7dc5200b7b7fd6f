#pragma once
// The play level's start countdown: for 4 s the fade covers the screen, the intro camera (the object
// tagged "startcam") shows the scene and the signs 3, 2, 1 and go appear a second apart, each with a
// beep. At 4 s the driving controls and driving camera take over and the intro camera goes.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/ingame/StartCountdown.h"

namespace zv::game {

inline constexpr CountdownTimes kLevelCountdown{.firstSign = 0, .signStep = 1, .release = 4};

class StartCount : public StartCountdown {
 public:
  StartCount() : StartCountdown(kLevelCountdown) {}

  Ref<GameObject> startcams;  // found by the tag "startcam" with the sign "2", 1 s after the start

  static void describe(ClassBuilder<StartCount>& b);

 private:
  void onSign(int index) override;
  void onRelease() override;
};

}  // namespace zv::game
