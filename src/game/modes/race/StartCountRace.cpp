/*
 * Starts the race clock when the countdown releases, and adds the race's cars and clock to the
 * fields the countdown describes.
 */
#include "game/modes/race/StartCountRace.h"

#include "game/modes/race/RaceTime.h"
#include "vehicle/CarController.h"

namespace zv::game {

void StartCountRace::onRelease() {
  // An unassigned clock is simply skipped.
  if (RaceTime* clock = RaceTimes.get()) clock->say = true;
}

void StartCountRace::describe(ClassBuilder<StartCountRace>& b) {
  describeShared(b);
  b.field("car", &StartCountRace::car);
  b.field("car2", &StartCountRace::car2);
  b.field("car3", &StartCountRace::car3);
  b.field("car4", &StartCountRace::car4);
  b.field("RaceTimes", &StartCountRace::RaceTimes);
}

}  // namespace zv::game
