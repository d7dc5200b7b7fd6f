#pragma once
// The parking level controller, on the player's car ("Player(Drift)"). A level is won by keeping the
// car inside both slot triggers ("col1" and "col2") for 3 s of frame time while the hold hint shows,
// and lost on the second counted hit; a counted hit opens a 3 s grace in which further contacts are
// not counted. The slot marking's material colour follows the state (white untouched, yellow partly
// in, blue holding, red left the slot, green parked), and the car's indicators blink when the wheel
// has been turned 20° or more for 0.7 s of fixed steps.
//
// The run never clears `gameoverf` itself: only the rewarded continue does (the run core's
// continueRun(1), which also hides the hints). Hits are counted in every state, after the finish too.
// The hits, panels, music and end-of-run steps are the run core's; its fields are registered here
// under the parking scene's names.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/RunCore.h"
#include "game/progress/Keys.h"

namespace zv::game {

class ParkManager : public RunCore {
 public:
  // The second counted hit loses the run; a counted hit opens 3 s in which contacts do not count.
  static constexpr RunRules kRules{
      .hitLimit = 2, .hitGrace = 3, .levelKey = keys::kPrklevels, .hitLimitReason = "two hits"};
  static constexpr float kHoldSeconds = 3;     // s in both triggers to park
  static constexpr float kParkedHold = 1000;   // `say` after the finish, never reached again
  static constexpr float kSignalDelay = 0.7f;  // s of fixed steps at full lock before blinking
  static constexpr int kSignalOnDegrees = 20;  // steering angle that arms the indicator
  static constexpr int kSignalOffDegrees = 9;  // back within this the indicator goes off
  static constexpr float kParkingTorque = 50;  // N·m, the engine's limit for the whole run

  ParkManager() : RunCore(kRules) {}

  Ref<CarController> car;
  std::string finishcol;            // shared material of the slot marking
  float say = kHoldSeconds;         // s of holding still to run
  Ref<GameObject> ready;            // hint: partly in the slot
  Ref<GameObject> wait;             // hint: hold still (the hold runs only while it shows)
  Ref<GameObject> oke;              // hint: parked
  int direksiyonaci = 0;            // degrees, front-left wheel's steering, truncated toward zero
  float signaltime = kSignalDelay;  // s
  bool signalacik = false;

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
  void finish();
  CarController* runCar() const override { return car.get(); }
  void onLost() override { hideHints(); }
  void onContinued() override { hideHints(); }

  bool col_ = false;   // inside "col1"
  bool col2_ = false;  // inside "col2"
};

}  // namespace zv::game
