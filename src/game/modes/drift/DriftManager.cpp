/*
 * Turns the car's drifting flag into points frame by frame and ends the run on a loss or a win.
 * Points gather in currentDriftPoint through repeating timers and move to totalDriftPoint in
 * bank(), which also stops those timers. update() drives the clock and the scoring, while
 * collision and trigger callbacks change the same counters from outside it. start() must come
 * first, since it finds the level selector and car controller that payout and scoring read.
 */
#include "game/modes/drift/DriftManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/common/Presets.h"
#include "game/modes/drift/DriftRewards.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {
void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void DriftManager::describe(ClassBuilder<DriftManager>& b) {
  b.field("LifeLabel", &DriftManager::LifeLabel);
  b.field("CanvasOver", &DriftManager::CanvasOver);
  b.field("CanvasFinish", &DriftManager::CanvasFinish);
  b.field("gameoverf", &DriftManager::gameoverf);
  b.field("finishf", &DriftManager::finishf);
  b.readOnly("col", [](const DriftManager& m) { return m.col_; });
  b.field("crashed", &DriftManager::crashed);
  b.field("crashedsay", &DriftManager::crashedsay);
  b.field("gamemusic", &DriftManager::gamemusic);
  b.field("crashses", &DriftManager::crashses);
  b.field("crash", &DriftManager::crash);
  b.field("currentDriftPoint", &DriftManager::currentDriftPoint);
  b.field("totalDriftPoint", &DriftManager::totalDriftPoint);
  b.field("currentPointText", &DriftManager::currentPointText);
  b.field("totalPointText", &DriftManager::totalPointText);
  b.field("inttoplam", &DriftManager::inttoplam);
  b.field("timeLeftText", &DriftManager::timeLeftText);
  b.field("pointCoefficient", &DriftManager::pointCoefficient);
  b.field("time", &DriftManager::time);
  b.field("driftc", &DriftManager::driftc);
  b.field("secici", &DriftManager::secici);
  b.field("driftcanvas", &DriftManager::driftcanvas);
  b.field("carControllerScript", &DriftManager::carControllerScript);
  b.field("reklamcode", &DriftManager::reklamcode);
  describeRunPhase(b);
}

void DriftManager::start() {
  GameObject* levels = world().find("Levels");
  // With no "Levels" object the reference stays empty, so Finish() takes the level as 0 and pays
  // nothing.
  secici = levels ? levels->getRef<drlevelsec>() : Ref<drlevelsec>();

  // Kept before a collision can redden the label, so TextColor() can put this colour back.
  if (currentPointText) driftc = currentPointText->color;
  pointCoefficient = 1.25f;
  carControllerScript = object().getRef<CarController>();
  if (auto* settings = engine().system<VehicleSettings>()) settings->selectPreset(presets::kDrift);

  col_ = false;
  beginRun();

  for (const Ref<Text>* label : {&currentPointText, &totalPointText, &timeLeftText})
    if (*label) (*label)->object().setActive(true);
}

bool DriftManager::carDrifting() const {
  return carControllerScript && carControllerScript->drifting();
}

void DriftManager::bank() {
  // The timers go first: one left running would add points to a drift that has already ended.
  cancelInvoke(kAwardTimer);
  totalDriftPoint += currentDriftPoint;
  currentDriftPoint = 0;
}

void DriftManager::update() {
  setLabel(totalPointText, wholeText(roundHalfEven(totalDriftPoint)));
  if (gameoverf) time = 0;
  if (!gameoverf && !finishf) Drifting();
  GameOverController();
  stepHitClock(engine().time().dt());
  checkHitLimit();
}

void DriftManager::Drifting() {
  // At 60 frames a second, a one-second slide starts 60 timers; about 54 have fired once, at 2.5
  // points each, for roughly 135 points.
  if (carDrifting())
    invokeRepeating(kAwardTimer, kAwardDelay, kAwardInterval, [this] { AddDriftPoint(); });
  else
    bank();
  setShown(driftcanvas, currentDriftPoint > 0);
  // Rounds up, while the total label rounds halves to even: a single award of 2.5 reads 3 here and
  // 2 once banked.
  setLabel(currentPointText, wholeText(std::ceil(currentDriftPoint)));
  time -= engine().time().dt();
  setLabel(timeLeftText, wholeText(roundHalfEven(time)));
  if (time <= kClockRedAt && timeLeftText) timeLeftText->color = Color::red();
}

void DriftManager::GameOverController() {
  // After a loss update() holds time at 0, so without the flag test this would call GameOver()
  // again every frame.
  if (time <= 0 && !gameoverf) {
    // Time ran out mid-slide: that drift still counts.
    if (carDrifting()) bank();
    time = 0;
    GameOver(kReasonTimeUp);
  }
  if (object().position().y < kFallHeight) engine().teleport(object(), {kRespawnX, kRespawnY, kRespawnZ});
}

void DriftManager::onCollisionEnter(const Contact&) {
  countHit();
  // The points go but the award timers are not cancelled here, so a car still sliding can count up
  // again from zero.
  currentDriftPoint = 0;
  if (totalPointText) totalPointText->color = Color::red();
  if (currentPointText) currentPointText->color = Color::red();
  startRoutine(TextColor(kRedLabelTime));
}

Routine DriftManager::TextColor(double waitTime) {
  co_await wait(waitTime);
  if (totalPointText) totalPointText->color = Color::white();
  if (currentPointText) currentPointText->color = driftc;
}

void DriftManager::onTriggerEnter(GameObject& other) {
  if (other.name() == "fail" && !col_) {
    GameOver(kReasonOffCourse);
  } else if (other.name() == "Finish" && !gameoverf && !finishf) {
    // Set before Finish() so that a "fail" volume touched while rolling on cannot lose a won
    // level.
    col_ = true;
    Finish();
    // Banked after the score was fixed: the last drift shows in the total but not in the score.
    bank();
  }
}

void DriftManager::Finish() {
  inttoplam = static_cast<int>(std::ceil(totalDriftPoint));
  win();
  int level = secici ? secici->shownLevel() : 0;
  if (level < 1) return;  // no level shown: drive and finish, but nothing is paid or stored
  pay(driftPayout(inttoplam));
  writeDriftProgress(engine().store(), level, inttoplam);
}

}  // namespace zv::game
