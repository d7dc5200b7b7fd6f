/*
 * Two timed routines run side by side from the start: one swaps the count images, the other ends
 * the countdown. Neither signals the other, so their order rests on the constants alone: the last
 * image comes at 6 + 3 × 1 = 9 s and the release at 10 s. A longer count step therefore needs a
 * later release.
 */
#include "game/modes/race/StartCountRace.h"

#include "engine/core/Engine.h"
#include "game/modes/common/RunCore.h"
#include "game/modes/race/RaceCars.h"
#include "game/modes/race/RaceTime.h"
#include "vehicle/CarController.h"

namespace zv::game {

namespace {
void setShown(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}
}  // namespace

void StartCountRace::setCanControl(bool can) {
  // A car that is not found is skipped, and the others are still held or released.
  for (auto* c : {&car, &car2, &car3, &car4})
    if (CarController* found = raceCar(*c, world())) found->canControl = can;
}

void StartCountRace::start() {
  setCanControl(false);
  setShown(Fade, true);
  for (auto* o : {&ControlsCanvas, &DriveCamera, &say3, &say2, &say1, &saygo}) setShown(*o, false);
  startRoutine(count());
  startRoutine(release());
  for (auto& o : ActiveList) setShown(o, false);
}

void StartCountRace::showCount(const Ref<GameObject>& image) {
  // An empty reference matches no assigned image, so passing one hides all four.
  for (auto* o : {&say3, &say2, &say1, &saygo}) setShown(*o, *o == image);
}

Routine StartCountRace::count() {
  showCount({});
  co_await wait(kFirstCount);
  showCount(say3);
  co_await wait(kCountStep);
  showCount(say2);
  setShown(ControlsCanvas, true);
  co_await wait(kCountStep);
  showCount(say1);
  co_await wait(kCountStep);
  showCount(saygo);
}

Routine StartCountRace::release() {
  co_await wait(kRelease);
  setShown(DriveCamera, true);
  setShown(Fade, false);
  // The lines below still read this component's members, so they rely on the object outliving this
  // call.
  world().destroy(object());
  setCanControl(true);
  if (RaceTime* clock = RaceTimes.get()) clock->say = true;
  for (auto& o : ActiveList) setShown(o, true);
  // The run is optional: without one the cars and the clock still start.
  if (auto* run = world().findObjectOfType<RunCore>()) run->startDriving();
}

void StartCountRace::describe(ClassBuilder<StartCountRace>& b) {
  b.field("Fade", &StartCountRace::Fade);
  b.field("ControlsCanvas", &StartCountRace::ControlsCanvas);
  b.field("DriveCamera", &StartCountRace::DriveCamera);
  b.field("say3", &StartCountRace::say3);
  b.field("say2", &StartCountRace::say2);
  b.field("say1", &StartCountRace::say1);
  b.field("saygo", &StartCountRace::saygo);
  b.field("ActiveList", &StartCountRace::ActiveList);
  b.field("car", &StartCountRace::car);
  b.field("car2", &StartCountRace::car2);
  b.field("car3", &StartCountRace::car3);
  b.field("car4", &StartCountRace::car4);
  b.field("RaceTimes", &StartCountRace::RaceTimes);
}

}  // namespace zv::game
