/*
 * Scores drifting against a countdown clock. Each frame update() first handles the drift, then the
 * total label, the clock and the end of the game. While the car drifts, a repeating timer adds
 * points to the current drift; when it stops, bank() moves them to the total. A collision wipes
 * the points not yet banked.
 */
#include "game/modes/drift/CarDrifting.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/drift/DriftMath.h"

namespace zv::game {

void CarDrifting::describe(ClassBuilder<CarDrifting>& b) {
  b.field("currentDriftPoint", &CarDrifting::currentDriftPoint);
  b.field("totalDriftPoint", &CarDrifting::totalDriftPoint);
  b.field("currentPointText", &CarDrifting::currentPointText);
  b.field("totalPointText", &CarDrifting::totalPointText);
  b.field("timeLeftText", &CarDrifting::timeLeftText);
  b.field("pointCoefficient", &CarDrifting::pointCoefficient);
  b.field("time", &CarDrifting::time);
  b.field("driftc", &CarDrifting::driftc);
  b.field("isGameOver", &CarDrifting::isGameOver);
}

void CarDrifting::start() {
  // Saved before any hit can turn the label red, so TextColor() can restore it.
  if (currentPointText) driftc = currentPointText->color;
  pointCoefficient = 1.25f;
  carControllerScript = object().getRef<CarController>();
  for (const Ref<Text>* label : {&currentPointText, &totalPointText, &timeLeftText})
    if (*label) (*label)->object().setActive(true);
}

// Also runs on each frame without a drift, where it merely adds zero once the points have been
// moved.
void CarDrifting::bank() {
  cancelInvoke(kAwardTimer);
  totalDriftPoint += currentDriftPoint;
  currentDriftPoint = 0;
}

void CarDrifting::update() {
  // Scoring goes on after the clock ran out; only the total label stops following it.
  Drifting();
  if (!isGameOver && totalPointText) totalPointText->text = wholeText(std::ceil(totalDriftPoint));
  time -= engine().time().dt();
  if (timeLeftText) {
    timeLeftText->text = wholeText(roundHalfEven(time));
    // Tests the exact time, not the rounded one: at 10.4 the label already reads 10 but turns red
    // only when the clock reaches 10.
    if (time <= kClockRedAt) timeLeftText->color = Color::red();
  }
  GameOverController();
  // The clock is still reduced every frame, so it is put back to zero to keep it from running
  // negative.
  if (isGameOver) time = 0;
}

void CarDrifting::Drifting() {
  bool show = false;
  if (carControllerScript && carControllerScript->drifting()) {
    invokeRepeating(kAwardTimer, kAwardDelay, kAwardInterval, [this] { AddDriftPoint(); });
    // Hides the label until the first award of a drift has arrived.
    show = currentDriftPoint > 0;
  } else {
    bank();
  }
  if (currentPointText) {
    currentPointText->object().setActive(show);
    currentPointText->text = wholeText(std::ceil(currentDriftPoint));
  }
}

void CarDrifting::GameOverController() {
  if (time <= 0 && !isGameOver) {
    // Banked before the label is written: a total of 12.5 and a running drift of 3.75 give 16.25,
    // shown as 17.
    if (carControllerScript && carControllerScript->drifting()) bank();
    // The label freezes on the total of this moment, the drift just banked included.
    if (totalPointText) totalPointText->text = wholeText(std::ceil(totalDriftPoint));
    time = 0;
    isGameOver = true;
    engine().log().write("gameover");
  }
  // Outside the block above, so a car that falls off is brought back after the game is over too.
  if (object().position().y < kFallHeight) engine().teleport(object(), {kRespawnX, kRespawnY, kRespawnZ});
}

void CarDrifting::onCollisionEnter(const Contact&) {
  // Only the running drift is lost; the banked total stays.
  currentDriftPoint = 0;
  if (totalPointText) totalPointText->color = Color::red();
  if (currentPointText) currentPointText->color = Color::red();
  startRoutine(TextColor(0.5));
}

Routine CarDrifting::TextColor(double waitTime) {
  // Both labels stay red for the wait, then the total turns white and the current one gets its
  // saved colour.
  co_await wait(waitTime);
  if (totalPointText) totalPointText->color = Color::white();
  if (currentPointText) currentPointText->color = driftc;
}

}  // namespace zv::game
