#pragma once
// The play level's start countdown: for 4 s a fade layer covers the screen, the intro camera (the
// object tagged "startcam") shows the scene and the signs 3, 2, 1 and go appear a second apart. At
// 4 s the driving controls and driving camera take over, the fade and intro camera go, the listed
// level objects appear and the countdown removes its own object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class StartCount : public Component {
 public:
  Ref<GameObject> Fade;
  Ref<GameObject> ControlsCanvas;  // the car package's on-screen driving controls
  Ref<GameObject> DriveCamera;     // the car package's driving camera
  Ref<GameObject> say3, say2, say1, saygo;
  Ref<GameObject> startcams;                // found by the tag "startcam" 1 s after the start
  std::vector<Ref<GameObject>> ActiveList;  // hidden during the countdown, shown at the hand-over

  static constexpr double kSignStep = 1.0;  // s between two signs
  static constexpr double kHandOver = 4.0;  // s from the start to the hand-over

  void start() override;

  static void describe(ClassBuilder<StartCount>& b);

 private:
  Routine signs();
  Routine handOver();
  void showSign(const Ref<GameObject>& sign);
};

}  // namespace zv::game
