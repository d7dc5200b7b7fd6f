/*
 * Runs a parking stage as a small state machine on two trigger flags. The enter and exit handlers
 * set the flags, marking colour and panels; update runs say2 down while `wait` is shown, then
 * calls completeStep each frame until say3 is full.
 */
#include "game/modes/parking/ParkStage.h"

#include "engine/core/Engine.h"
#include "game/modes/parking/ParkMarking.h"

namespace zv::game {

void ParkStage::awake() {
  setShown(nextpoint, false);
}

void ParkStage::start() {
  setShown(ready, false);
  setShown(wait, false);
  setShown(oke, false);
  say2 = kHoldSeconds;
  say3 = 0;
  setMarking(marking::kWhite);
  first_ = false;
  second_ = false;
  setShown(nextpoint, false);
}

void ParkStage::onTriggerEnter(GameObject& other) {
  if (done_) return;
  const std::string& name = other.name();
  const bool isFirst = name == firstName_, isSecond = name == secondName_;
  if (!isFirst && !isSecond) return;
  (isFirst ? first_ : second_) = true;
  setMarking(marking::kYellow);
  setShown(ready, true);
  setShown(wait, false);
  // The entered trigger's flag is already set, so testing the other one covers both orders of
  // entry.
  if ((isSecond && first_) || (isFirst && second_)) {
    setMarking(marking::kBlue);
    setShown(ready, false);
    setShown(wait, true);
  }
}

void ParkStage::onTriggerExit(GameObject& other) {
  if (done_) return;
  const std::string& name = other.name();
  const bool isFirst = name == firstName_, isSecond = name == secondName_;
  if (!isFirst && !isSecond) return;
  (isFirst ? first_ : second_) = false;
  setMarking(marking::kRed);
  setShown(ready, false);
  setShown(wait, false);
  setShown(oke, false);
}

void ParkStage::update() {
  if (done_) return;
  const float frame = engine().time().dt();
  if (wait && wait->activeSelf()) say2 -= frame;
  // With either flag down the full 3 s is restored, so the hold must be unbroken.
  if (!first_) say2 = kHoldSeconds;
  if (!second_) {
    say2 = kHoldSeconds;
  } else if (say2 <= 0) {
    say2 = 0;
    completeStep();
    say3 += frame;
  }
}

void ParkStage::completeStep() {
  setMarking(marking::kGreen);
  setShown(wait, false);
  setShown(ready, false);
  setShown(oke, true);
  // say3 grows after this call, so the first done frame only shows the done state.
  if (say3 < kDoneSeconds) return;
  setShown(oke, false);
  setShown(point, false);
  setShown(nextpoint, true);
  setMarking(marking::kWhite);
  // Set before the removal, so callbacks that still arrive return at once.
  done_ = true;
  world().destroy(*this);
}

std::string ParkStage::markingName() const {
  return std::string(marking::name(engine().materials(), finishcol));
}

void ParkStage::setMarking(Color color) {
  marking::set(engine().materials(), finishcol, color);
}

}  // namespace zv::game
