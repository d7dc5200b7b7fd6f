#include "game/modes/police/PoliceManager.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "game/ads/reklamkontrol.h"
#include "vehicle/CarController.h"

namespace zv::game {

namespace {
std::string whole(float v) {
  return std::to_string(static_cast<long long>(std::lround(v)));
}
}  // namespace

PoliceManager::PoliceManager() : RunCore(RunRules{0, 0, true, true, {}}) {}

void PoliceManager::start() {
  carControllerScript = object().getRef<CarController>();
  CanvasFinish = finish;
  CanvasOver = gameover;
  beginRun();  // finds the ad controller, hides both panels, starts the music
  if (patlamafx) patlamafx->setActive(false);
  health = kHealth;
  time = static_cast<float>(std::uniform_int_distribution<int>(kMinTime, kTimeEnd - 1)(engine().random()));
  drawn_ = time;
  allowance_ = kDamagePerSecond;
}

std::string PoliceManager::lastedText(float seconds) {
  return "YOU LASTED " + whole(std::max(0.0f, std::floor(seconds))) + " s";
}

void PoliceManager::fixedUpdate() {
  if (ended_) return;
  // The contacts of the last physics step have all been delivered by now.
  touching_.newStep();
  if (healthtex) healthtex->text = whole(health);
  if (timetex) timetex->text = whole(time);
  if (healthslider) healthslider->value = health;
  if (health <= 0) {
    health = 0;
    // The labels were written before the check; a bust leaves them reading 0, never below.
    if (healthtex) healthtex->text = whole(health);
    if (healthslider) healthslider->value = health;
    if (patlamafx) patlamafx->setActive(true);
    if (survivedtex) survivedtex->text = lastedText(drawn_ - time);
    lose("busted");  // "gameover" in the log, the car stopped, the game-over panel, the banner
    endChase();
    return;
  }
  if (time <= 0) {
    time = 0;
    // The reward the finish panel shows, credited before the panel reads the balance.
    pay(kEscapeReward);
    win();  // the car stopped, the finish panel, the banner
    endChase();
    return;
  }
  const float step = engine().time().fixedDt();
  time -= step;
  allowance_ = std::min(kDamagePerSecond, allowance_ + kDamagePerSecond * step);
}

void PoliceManager::onCollisionEnter(const Contact& contact) {
  if (ended_ || !contact.other) return;
  // A touch with several colliders of the same other body at once is one contact.
  if (!touching_.seen(&carOf(*contact.other))) return;
  const float cost = static_cast<float>(std::uniform_int_distribution<int>(0, kMaxDamage)(engine().random()));
  const float taken = std::min(cost, allowance_);
  allowance_ -= taken;
  health -= taken;
}

void PoliceManager::endChase() {
  // The controller stays, idle, so the chase's outcome and phase can still be read.
  ended_ = true;
  if (reklamcode) reklamcode->interstitialAd();
}

void PoliceManager::describe(ClassBuilder<PoliceManager>& b) {
  b.field("finish", &PoliceManager::finish);
  b.field("gameover", &PoliceManager::gameover);
  b.field("healthslider", &PoliceManager::healthslider);
  b.field("healthtex", &PoliceManager::healthtex);
  b.field("timetex", &PoliceManager::timetex);
  b.field("survivedtex", &PoliceManager::survivedtex);
  b.field("time", &PoliceManager::time);
  b.field("health", &PoliceManager::health);
  b.field("patlamafx", &PoliceManager::patlamafx);
  b.field("carControllerScript", &PoliceManager::carControllerScript);
  b.field("reklamcode", &PoliceManager::reklamcode);
  b.field("gamemusic", &PoliceManager::gamemusic);
  b.field("gameoverf", &PoliceManager::gameoverf);
  b.field("finishf", &PoliceManager::finishf);
  describeRunPhase(b);
}

}  // namespace zv::game
