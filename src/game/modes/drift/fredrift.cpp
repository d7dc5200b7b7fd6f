/*
 * Scores free drifting, with no clock, finish or payout in its frame loop. Points build up in
 * currentDriftPoint while the car slides and move to totalDriftPoint when it stops; a collision
 * discards those not yet moved. The award timers share their name and timing with the level mode
 * through DriftMath.h.
 */
#include "game/modes/drift/fredrift.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/common/Presets.h"
#include "game/modes/drift/DriftMath.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

void fredrift::describe(ClassBuilder<fredrift>& b) {
  b.field("currentDriftPoint", &fredrift::currentDriftPoint);
  b.field("totalDriftPoint", &fredrift::totalDriftPoint);
  b.field("currentPointText", &fredrift::currentPointText);
  b.field("totalPointText", &fredrift::totalPointText);
  b.field("pointCoefficient", &fredrift::pointCoefficient);
  b.field("driftc", &fredrift::driftc);
}

void fredrift::start() {
  if (currentPointText) driftc = currentPointText->color;
  pointCoefficient = 1.25f;
  carControllerScript = object().getRef<CarController>();
  if (auto* settings = engine().system<VehicleSettings>()) settings->selectPreset(presets::kDrift);
  if (currentPointText) currentPointText->object().setActive(true);
  if (totalPointText) totalPointText->object().setActive(true);
}

void fredrift::update() {
  // Comes before Drifting(), so newly banked points appear one frame later.
  if (totalPointText) totalPointText->text = wholeText(roundHalfEven(totalDriftPoint));
  Drifting();
}

void fredrift::Drifting() {
  bool show = false;
  if (carControllerScript && carControllerScript->drifting()) {
    invokeRepeating(kAwardTimer, kAwardDelay, kAwardInterval, [this] { AddDriftPoint(); });
    show = currentDriftPoint > 0;
  } else {
    // Cancelled before the points move, so no timer from the ended slide adds to the next one. On
    // later frames without a slide the sum adds 0.
    cancelInvoke(kAwardTimer);
    totalDriftPoint += currentDriftPoint;
    currentDriftPoint = 0;
  }
  if (currentPointText) {
    // Hidden until the first award, at least 0.1 s into a slide, and again after a collision until
    // the next one.
    currentPointText->object().setActive(show);
    currentPointText->text = wholeText(std::ceil(currentDriftPoint));
  }
}

void fredrift::onCollisionEnter(const Contact&) {
  currentDriftPoint = 0;
  if (totalPointText) totalPointText->color = Color::red();
  if (currentPointText) currentPointText->color = Color::red();
  startRoutine(TextColor(0.5));
}

Routine fredrift::TextColor(double waitTime) {
  co_await wait(waitTime);
  if (totalPointText) totalPointText->color = Color::white();
  // Restores the colour saved in start(), since this label need not have been white.
  if (currentPointText) currentPointText->color = driftc;
}

}  // namespace zv::game
