#pragma once
// A coin of free roam, on the coin's trigger. When the player's car drives in, the coin stops drawing
// its model, pays 500 and shows its pick-up message; 2 s later the message goes and the coin's object
// is removed. The trigger stays live for those 2 s: driving in again pays again. A car counts once
// per entry however many of its colliders cross the trigger; other cars are ignored.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/CarEntry.h"

namespace zv::game {

class coin : public Component {
 public:
  static constexpr int kValue = 500;
  static constexpr double kMessageSeconds = 2;

  Ref<GameObject> coins;       // the coin's visible model
  Ref<GameObject> coincanvas;  // the pick-up message

  void fixedUpdate() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerStay(GameObject& other) override;

  static void describe(ClassBuilder<coin>& b) {
    b.field("coins", &coin::coins);
    b.field("coincanvas", &coin::coincanvas);
  }

 private:
  void collect();
  Routine hideLater();
  CarEntry entry_;
};

}  // namespace zv::game
