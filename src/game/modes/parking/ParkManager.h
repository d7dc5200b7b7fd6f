#pragma once
// The parking level controller, on the player's car ("Player(Drift)"). A level is won by keeping the
// car inside both slot triggers ("col1" and "col2") for 3 s of frame time while the hold hint shows,
// and lost on the second counted hit; a counted hit opens a 3 s grace in which further contacts are
// not counted. The slot marking's material colour follows the state (white untouched, yellow partly
// in, blue holding, red left the slot, green parked), and the car's indicators blink when the wheel
// has been turned 20° or more for 0.7 s of fixed steps.
//
// The run never clears `gameoverf` itself: only the rewarded continue does, working on the public
// fields (crash = 1, hints hidden, music on, gameoverf cleared, control back, engine on, CanvasOver
// hidden). Hits are counted in every state, after the finish too.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class AudioSource;
class CarController;
class Text;
}  // namespace zv

namespace zv::game {

class reklamkontrol;

class ParkManager : public Component {
 public:
  static constexpr float kHoldSeconds = 3;     // s in both triggers to park
  static constexpr float kParkedHold = 1000;   // `say` after the finish, never reached again
  static constexpr float kHitGrace = 3;        // s after a counted hit in which hits are not counted
  static constexpr int kHitLimit = 2;          // the hit that reaches this ends the run
  static constexpr float kSignalDelay = 0.7f;  // s of fixed steps at full lock before blinking
  static constexpr int kSignalOnDegrees = 20;  // steering angle that arms the indicator
  static constexpr int kSignalOffDegrees = 9;  // back within this the indicator goes off
  static constexpr float kParkingTorque = 50;  // N·m, the engine's limit for the whole run

  Ref<CarController> car;
  Ref<Text> LifeLabel;
  Ref<GameObject> CanvasOver;
  Ref<GameObject> CanvasFinish;
  std::string finishcol;  // shared material of the slot marking
  bool gameoverf = false;
  bool crashed = false;
  float crashedsay = 0;      // s since the last counted hit, while `crashed`
  float say = kHoldSeconds;  // s of holding still to run
  Ref<GameObject> ready;     // hint: partly in the slot
  Ref<GameObject> wait;      // hint: hold still (the hold runs only while it shows)
  Ref<GameObject> oke;       // hint: parked
  Ref<AudioSource> gamemusic;
  Ref<AudioSource> crashses;
  int direksiyonaci = 0;            // degrees, front-left wheel's steering, truncated toward zero
  float signaltime = kSignalDelay;  // s
  bool signalacik = false;
  int crash = 0;
  Ref<reklamkontrol> reklamcode;

  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

  static void describe(ClassBuilder<ParkManager>& b);

 private:
  void setMarking(Color color);
  void showHints(bool showReady, bool showWait);
  void hideHints();
  void stopCar();
  void finish();
  void gameOver();
  void showBanner();

  bool col_ = false;   // inside "col1"
  bool col2_ = false;  // inside "col2"
  std::string label_;  // the hit label's text, rebuilt only when the count changes
  int labelCount_ = -1;
};

}  // namespace zv::game
