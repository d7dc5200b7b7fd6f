#pragma once
// The race's start: all four cars are held for 10 s while the fade covers the grid and the count
// 3-2-1-GO plays from 6 s (the driving controls appear at 7 s but do nothing yet). At 10 s the four
// cars are released together, the driving camera takes over, the race clock starts, the listed
// objects appear and the countdown removes its own object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
}

namespace zv::game {

class RaceTime;

class StartCountRace : public Component {
 public:
  static constexpr double kFirstCount = 6;  // s from the start to "3"
  static constexpr double kCountStep = 1;   // s between two count images
  static constexpr double kRelease = 10;    // s from the start to the release

  Ref<GameObject> Fade;
  Ref<GameObject> ControlsCanvas;
  Ref<GameObject> DriveCamera;
  Ref<GameObject> say3, say2, say1, saygo;
  std::vector<Ref<GameObject>> ActiveList;  // hidden during the countdown, shown at the release
  Ref<CarController> car, car2, car3, car4;
  Ref<RaceTime> RaceTimes;

  void start() override;

  static void describe(ClassBuilder<StartCountRace>& b);

 private:
  Routine count();
  Routine release();
  void showCount(const Ref<GameObject>& image);
  void setCanControl(bool can);
};

}  // namespace zv::game
