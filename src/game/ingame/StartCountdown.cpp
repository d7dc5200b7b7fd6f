#include "game/ingame/StartCountdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/ingame/CountBeep.h"
#include "game/modes/common/RunCore.h"
#include "vehicle/CarController.h"

namespace zv::game {

void StartCountdown::start() {
  setShown(Fade, true);
  for (auto* o : {&ControlsCanvas, &DriveCamera, &say3, &say2, &say1, &saygo}) setShown(*o, false);
  holdCars();
  startRoutine(release());
  startRoutine(signs());
  for (auto& o : ActiveList) setShown(o, false);
}

void StartCountdown::fixedUpdate() {
  // Every step, so a car the scene shows later in the countdown (the selected one) is held as well.
  holdCars();
}

void StartCountdown::holdCars() {
  for (CarController* car : world().findObjectsOfType<CarController>()) {
    const bool ours = std::any_of(held_.begin(), held_.end(),
                                  [car](const Ref<CarController>& h) { return h.get() == car; });
    if (!ours) {
      // A car someone else keeps from driving stays theirs: the release gives back only what was taken.
      if (!car->canControl) continue;
      car->canControl = false;
      held_.push_back(car->object().getRef<CarController>());
    }
    car->input = DriveInput{};
    car->input.handbrake = 1;
  }
}

void StartCountdown::showSign(const Ref<GameObject>& sign) {
  for (auto* o : {&say3, &say2, &say1, &saygo}) setShown(*o, *o == sign);
}

Routine StartCountdown::signs() {
  const Ref<GameObject>* order[] = {&say3, &say2, &say1, &saygo};
  for (int i = 0; i < 4; ++i) {
    const double wait_s = i == 0 ? times_.firstSign : times_.signStep;
    if (wait_s > 0) co_await wait(wait_s);
    // The go sign stays until the countdown's object goes.
    showSign(*order[i]);
    if (times_.beeps) countBeep(engine(), i < 3 ? CountStep::Number : CountStep::Go);
    if (i == times_.controlsWithSign) setShown(ControlsCanvas, true);
    onSign(i);
  }
}

Routine StartCountdown::release() {
  co_await wait(times_.release);
  setShown(ControlsCanvas, true);
  setShown(DriveCamera, true);
  setShown(Fade, false);
  world().destroy(object());
  for (auto& car : held_)
    if (CarController* c = car.get()) {
      c->canControl = true;
      c->input = DriveInput{};
    }
  held_.clear();
  for (auto& o : ActiveList) setShown(o, true);
  onRelease();
  if (auto* run = world().findObjectOfType<RunCore>()) run->startDriving();
}

}  // namespace zv::game
