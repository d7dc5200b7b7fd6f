#pragma once
// A hold zone of a drift course: the car must stay inside for 3 s without leaving; then, a second
// later, the next part of the course is revealed and the zone goes. Leaving resets the hold.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class zonepoint : public Component {
 public:
  static constexpr float kHoldTime = 3;      // s
  static constexpr double kSignDelay = 1;    // s from an entry to the "wait" sign
  static constexpr double kRevealDelay = 1;  // s from a complete hold to the reveal

  Ref<GameObject> ready;    // sign shown as the car enters
  Ref<GameObject> wait;     // sign shown 1 s after an entry
  Ref<GameObject> okey;     // sign shown when the hold is complete
  float zaman = kHoldTime;  // s of hold left
  std::vector<Ref<GameObject>> nextpoint;

  void start() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerStay(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

  static void describe(ClassBuilder<zonepoint>& b) {
    b.field("ready", &zonepoint::ready);
    b.field("wait", &zonepoint::wait);
    b.field("okey", &zonepoint::okey);
    b.field("zaman", &zonepoint::zaman);
    b.field("nextpoint", &zonepoint::nextpoint);
  }

 private:
  Routine waits();
  Routine finishs();
  void signs(bool showReady, bool showWait, bool showOkey);
  // The fixed step whose hold was counted last: a car of several "Player" colliders counts once a step.
  double countedStep_ = -1;
};

}  // namespace zv::game
