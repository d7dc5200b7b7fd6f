/*
 * Turns trigger contacts into a hold clock, and the clock into a win. The trigger callbacks keep
 * one flag per slot trigger and set the marking and hints from them; `update` reads the flags and
 * calls `finish` when the clock runs out. The hints are part of the logic, not just display: while
 * the hold hint is hidden the clock stands still. The indicators run apart from this in
 * `fixedUpdate`, on the car that `start` looks up.
 */
#include "game/modes/parking/ParkManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/ads/reklamkontrol.h"
#include "game/modes/parking/ParkMarking.h"
#include "game/modes/parking/ParkRewards.h"
#include "vehicle/CarController.h"

namespace zv::game {

namespace {

// An unset reference counts as hidden.
bool shown(const Ref<GameObject>& o) {
  return o && o->activeSelf();
}

}  // namespace

void ParkManager::start() {
  signaltime = kSignalDelay;
  object().setLayer(0);
  car = object().getRef<CarController>();
  if (car) {
    car->settings.engine.maxTorque = kParkingTorque;
    car->settings.engine.useNOS = false;
    car->settings.engine.useTurbo = false;
    car->settings.engine.useExhaustFlame = false;
  }
  hideHints();
  say = kHoldSeconds;
  setMarking(marking::kWhite);
  col_ = false;
  col2_ = false;
  beginRun();
}

// The indicators belong to the scene's active player car, which in a parking level is the one this
// controller sits on.
void ParkManager::fixedUpdate() {
  CarController* c = car.get();
  if (!c) return;
  direksiyonaci = static_cast<int>(std::trunc(c->frontLeftSteerAngle()));
  const float step = engine().time().dt();
  // The angle is already truncated, so 19.9° reads as 19 and does not arm. From 10° to 19° neither
  // this branch nor the switch-off below runs, which keeps the indicator steady when the wheel
  // hovers near one limit.
  if (direksiyonaci >= kSignalOnDegrees || direksiyonaci <= -kSignalOnDegrees) {
    signaltime -= step;
    if (signaltime < 0) {
      c->setIndicator(direksiyonaci > 0 ? Indicator::Right : Indicator::Left);
      signalacik = true;
      // Kept at 0 while the wheel stays over, so the next step sets the indicator again and a
      // swing straight to the other side changes it without a new delay.
      signaltime = 0;
    }
  }
  // `signalacik` limits the switch-off to an indicator that was turned on above.
  if (direksiyonaci >= -kSignalOffDegrees && direksiyonaci <= kSignalOffDegrees &&
      c->indicatorState() != Indicator::Off && signalacik) {
    signaltime = kSignalDelay;
    c->setIndicator(Indicator::Off);
    signalacik = false;
  }
}

void ParkManager::update() {
  const float frame = engine().time().dt();
  stepHitClock(frame);
  if (shown(wait)) say -= frame;
  // Leaving either trigger refills the clock, so the hold must be unbroken. With only "col2"
  // occupied, this refill is also what keeps the `say <= 0` test below from passing.
  if (!col_) say = kHoldSeconds;
  if (!col2_) {
    say = kHoldSeconds;
  } else if (say <= 0) {
    finish();
    // If `say` stayed at or below 0, the next frame would finish and pay again.
    say = kParkedHold;
  }
  checkHitLimit();
}

void ParkManager::onCollisionEnter(const Contact&) {
  countHit();
}

void ParkManager::onTriggerEnter(GameObject& other) {
  // Once the run is over new entries are ignored, but exits still clear their flags.
  if (gameoverf) return;
  const std::string& name = other.name();
  bool* mine = name == "col1" ? &col_ : name == "col2" ? &col2_ : nullptr;
  if (!mine) return;
  *mine = true;
  const bool both = col_ && col2_;
  setMarking(both ? marking::kBlue : marking::kYellow);
  showHints(!both, both);
}

void ParkManager::onTriggerExit(GameObject& other) {
  const std::string& name = other.name();
  bool* mine = name == "col1" ? &col_ : name == "col2" ? &col2_ : nullptr;
  if (!mine) return;
  *mine = false;
  if (col_ || col2_) {
    setMarking(marking::kYellow);
    showHints(true, false);
  } else {
    setMarking(marking::kRed);
    hideHints();
  }
}

void ParkManager::setMarking(Color color) {
  marking::set(engine().materials(), finishcol, color);
}

void ParkManager::showHints(bool showReady, bool showWait) {
  setShown(ready, showReady);
  setShown(wait, showWait);
}

void ParkManager::hideHints() {
  setShown(ready, false);
  setShown(wait, false);
  setShown(oke, false);
}

void ParkManager::finish() {
  setMarking(marking::kGreen);
  hideHints();
  // Read once, so the reward and the progress written last belong to the same level. A level
  // without a reward pays 0.
  const int level = this->level();
  pay(parkReward(level).value_or(0));
  win();
  writeParkProgress(engine().store(), level);
}

void ParkManager::describe(ClassBuilder<ParkManager>& b) {
  b.field("car", &ParkManager::car);
  b.field("LifeLabel", &ParkManager::LifeLabel);
  b.field("CanvasOver", &ParkManager::CanvasOver);
  b.field("CanvasFinish", &ParkManager::CanvasFinish);
  b.field("finishcol", &ParkManager::finishcol);
  b.field("gameoverf", &ParkManager::gameoverf);
  b.readOnly("col", [](const ParkManager& p) { return p.col_; });
  b.readOnly("col2", [](const ParkManager& p) { return p.col2_; });
  b.field("crashed", &ParkManager::crashed);
  b.field("crashedsay", &ParkManager::crashedsay).min(0);
  b.field("say", &ParkManager::say);
  b.field("ready", &ParkManager::ready);
  b.field("wait", &ParkManager::wait);
  b.field("oke", &ParkManager::oke);
  b.field("gamemusic", &ParkManager::gamemusic);
  b.field("crashses", &ParkManager::crashses);
  b.field("direksiyonaci", &ParkManager::direksiyonaci);
  b.field("signaltime", &ParkManager::signaltime);
  b.field("signalacik", &ParkManager::signalacik);
  b.field("crash", &ParkManager::crash).min(0);
  b.field("reklamcode", &ParkManager::reklamcode);
  describeRunPhase(b);
  // Looked up from the shared material at each read, not from the flags; gives "none" while
  // `finishcol` is empty or unknown to the library.
  b.readOnly("marking", [](const ParkManager& p) {
    return std::string(marking::name(p.engine().materials(), p.finishcol));
  });
}

}  // namespace zv::game
