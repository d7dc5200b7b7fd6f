/*
 * Holds the state of one run and switches panels, music and the car's controls along with it.
 * beginRun resets it, startDriving ends the countdown, win and lose close the run, and continueRun
 * reopens a lost one. The flags gameoverf and finishf take precedence over `phase_`, so the state
 * should be read through phase().
 */
#include "game/modes/common/RunCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/ads/reklamkontrol.h"
#include "game/ingame/StartCountdown.h"
#include "game/progress/Money.h"
#include "vehicle/CarController.h"

namespace zv::game {

const char* phaseName(RunPhase phase) {
  switch (phase) {
    case RunPhase::Countdown:
      return "countdown";
    case RunPhase::Driving:
      return "driving";
    case RunPhase::Finished:
      return "finished";
    case RunPhase::Lost:
      return "lost";
    case RunPhase::Continued:
      return "continued";
  }
  return "driving";
}

// In a scene without a run, driving counts as begun once no countdown object is found.
bool runDriving(const World& world) {
  if (auto* run = world.findObjectOfType<RunCore>()) return run->driving();
  return !world.findObjectOfType<StartCountdown>();
}

RunPhase RunCore::phase() const {
  if (gameoverf) return RunPhase::Lost;
  if (finishf) return RunPhase::Finished;
  // Lost before and the flag cleared since: whoever cleared it continued the run.
  if (phase_ == RunPhase::Lost) return RunPhase::Continued;
  return phase_;
}

int RunCore::level() const {
  return rules_.levelKey.empty() ? 0 : engine().store().readInt(rules_.levelKey);
}

void RunCore::beginRun() {
  reklamcode = Ref<reklamkontrol>();
  if (auto* ads = world().findObjectOfType<reklamkontrol>())
    reklamcode = ads->object().getRef<reklamkontrol>();
  phase_ = world().findObjectOfType<StartCountdown>() ? RunPhase::Countdown : RunPhase::Driving;
  gameoverf = false;
  finishf = false;
  crashedsay = 0;
  crashed = false;
  reward_ = 0;
  paidAgain_ = false;
  reason_.clear();
  lostCount_ = 0;
  setShown(CanvasOver, false);
  setShown(CanvasFinish, false);
  if (gamemusic) gamemusic->play();
  crash = 0;
}

void RunCore::startDriving() {
  // The check keeps a late call from reopening a run that is already won or lost.
  if (phase_ == RunPhase::Countdown) phase_ = RunPhase::Driving;
}

bool RunCore::countHit() {
  // `crashed` marks the grace time after a hit: contacts are ignored until stepHitClock clears it,
  // so a scrape with several contacts inside that time costs one hit.
  if (crashed || (finishf && !rules_.hitsAfterFinish)) return false;
  ++crash;
  if (crashses) crashses->play();
  crashed = true;
  return true;
}

void RunCore::stepHitClock(float dt) {
  // The lost panel shows the count that lost the run, not the count started again behind it.
  const int shown = gameoverf ? lostCount_ : crash;
  // The text is rebuilt only when the count changes, though the label is set on each call.
  if (shown != labelCount_) {
    labelCount_ = shown;
    label_ = std::to_string(shown) + "/" + std::to_string(rules_.hitLimit);
  }
  if (LifeLabel) LifeLabel->text = label_;
  if (crashed) {
    crashedsay += dt;
    if (crashedsay >= rules_.hitGrace) {
      crashed = false;
      crashedsay = 0;
    }
  }
}

bool RunCore::checkHitLimit() {
  // A limit of 0 or less means that hits never lose the run.
  if (rules_.hitLimit <= 0 || crash < rules_.hitLimit) return false;
  // lose copies `crash` into `lostCount_`, so the count may be cleared only afterwards. With a
  // limit of 3 the label stays at 3/3 while `crash` is already 0.
  lose(rules_.hitLimitReason);
  crash = 0;
  return true;
}

void RunCore::stopCar() {
  CarController* car = runCar();
  if (!car) return;
  car->canControl = false;
  // Without a driver the inputs keep what was last held; the car should come to rest instead, and
  // stay where the run ended on a slope.
  car->input.throttle = 0;
  car->input.brake = 1;
  car->stopEngine();
}

void RunCore::showBanner() {
  if (reklamcode) reklamcode->bannerAdac();
}

void RunCore::win() {
  finishf = true;
  phase_ = RunPhase::Finished;
  if (gamemusic) gamemusic->stop();
  stopCar();
  setShown(CanvasOver, false);
  setShown(CanvasFinish, true);
  if (rules_.bannerOnFinish) showBanner();
}

void RunCore::lose(std::string_view why) {
  engine().log().write("gameover");
  lostCount_ = crash;
  reason_ = why;
  if (reasonText) reasonText->text = reason_;
  if (gamemusic) gamemusic->stop();
  // The music stops with the run; a short sting says it was lost before the panel is read.
  if (auto* audio = engine().system<AudioSystem>()) audio->playClip("fail_sting", kFailStingVolume);
  gameoverf = true;
  phase_ = RunPhase::Lost;
  stopCar();
  setShown(CanvasOver, true);
  setShown(CanvasFinish, false);
  // Runs with the lost state and panel already in place, so an override sees the finished change.
  onLost();
  showBanner();
}

void RunCore::continueRun(int hitsKept) {
  if (!gameoverf) return;
  crash = hitsKept;
  // Called while gameoverf is still set, so phase() still answers Lost inside it; the hits kept
  // are already in `crash`.
  onContinued();
  if (gamemusic) gamemusic->play();
  gameoverf = false;
  finishf = false;
  phase_ = RunPhase::Continued;
  if (CarController* car = runCar()) {
    car->canControl = true;
    // Undoes the full brake and the engine stop of stopCar, without which the car would stay held.
    car->input.brake = 0;
    car->startEngine();
  }
  setShown(CanvasOver, false);
}

void RunCore::pay(int32_t amount) {
  creditMoney(engine().store(), amount);
  // Holds the latest payment, not a sum; the finish panel's count-up reads it through reward().
  reward_ = amount;
}

bool RunCore::payAgain(int32_t amount) {
  // Pays once per run and only while it counts as finished; beginRun allows it again. `reward_` is
  // left alone, so reward() still gives the first payment.
  if (paidAgain_ || !finishf) return false;
  paidAgain_ = true;
  creditMoney(engine().store(), amount);
  return true;
}

}  // namespace zv::game
