#pragma once
// The race's start: all four cars are held for 10 s while the fade covers the grid and the count
// 3-2-1-GO plays from 6 s (the driving controls appear at 7 s, with the "2", but do nothing yet). At
// 10 s the four cars are released together, the driving camera takes over and the race clock starts.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/ingame/StartCountdown.h"

namespace zv {
class CarController;
}

namespace zv::game {

class RaceTime;

inline constexpr CountdownTimes kRaceCountdown{
    .firstSign = 6, .signStep = 1, .release = 10, .controlsWithSign = 1, .beeps = false};

class StartCountRace : public StartCountdown {
 public:
  StartCountRace() : StartCountdown(kRaceCountdown) {}

  // The race's four cars. The countdown holds every car in the scene; these name the grid for the
  // scene's readers.
  Ref<CarController> car, car2, car3, car4;
  Ref<RaceTime> RaceTimes;

  static void describe(ClassBuilder<StartCountRace>& b);

 private:
  void onRelease() override;
};

}  // namespace zv::game
