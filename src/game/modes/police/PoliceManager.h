#pragma once
// The police chase controller, on the player's car ("Player(Drift)"). When the car starts, a time to
// survive is drawn (75–149 whole seconds) and health is 100; every contact of the car as a whole with
// any other collider costs 0, 1 or 2, but never more than `kDamagePerSecond` a second in all: a car
// pinned against a wall by police cars touches them again many times a second, and without the limit
// it was wrecked in four. Every physics step the labels and the health bar are refreshed,
// then health at or below 0 busts the car (explosion, game-over panel) and time at or below 0 lets it
// escape (finish panel); either ends the chase: the car stops, an interstitial and the banner are
// asked for, and the controller goes idle (it stays, so its phase and figures can still be read).
//
// When both reach 0 in the same step only the bust happens: one panel and one interstitial. The
// escape pays its reward of 5000 once; the finish panel's Paraverpolice counts up what was paid.
//
// The game-over panel says how long the car lasted ("YOU LASTED 42 s").
//
// The end-of-run steps are the run core's (contacts never lose a chase by count: its health does).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/CarEntry.h"
#include "game/modes/common/RunCore.h"

namespace zv {
class CarController;
class Slider;
class Text;
}  // namespace zv

namespace zv::game {

class PoliceManager : public RunCore {
 public:
  PoliceManager();

  static constexpr int kMinTime = 75;    // s, smallest drawn time
  static constexpr int kTimeEnd = 150;   // s, exclusive upper bound of the draw
  static constexpr float kHealth = 100;  // at the start
  static constexpr int kMaxDamage = 2;   // most a contact costs
  static constexpr int kEscapeReward = 5000;
  static constexpr float kDamagePerSecond = 3;  // health, the most contacts take in a second

  // The line the game-over panel shows for a chase that lasted `seconds`.
  static std::string lastedText(float seconds);

  Ref<GameObject> finish;
  Ref<GameObject> gameover;
  Ref<Slider> healthslider;
  Ref<Text> healthtex;
  Ref<Text> timetex;
  Ref<Text> survivedtex;  // on the game-over panel
  float time = 0;         // s left to survive
  float health = kHealth;
  Ref<GameObject> patlamafx;
  Ref<CarController> carControllerScript;
  // `reklamcode`, the live ad controller, and `gamemusic` come from the run core.

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Contact& contact) override;

  static void describe(ClassBuilder<PoliceManager>& b);

 private:
  CarController* runCar() const override { return carControllerScript.get(); }
  void endChase();
  CarEntry touching_;                   // what the car touched in the last step, so a contact counts once
  float drawn_ = 0;                     // s, the time drawn at the start
  float allowance_ = kDamagePerSecond;  // health contacts may still take, refilled each step
  bool ended_ = false;
};

}  // namespace zv::game
