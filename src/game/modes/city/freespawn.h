#pragma once
// A respawn volume of the city (in the water and below the edges of the land). When the player's car
// drives in, the car is moved to the spawn point: only its position changes, it keeps its rotation and
// its motion. "spawn" goes to the log. Other cars are ignored; a car counts once per entry.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/CarEntry.h"

namespace zv::game {

class freespawn : public Component {
 public:
  Ref<GameObject> spawn;  // the respawn point
  Ref<GameObject> car;    // the player's car; empty: the active "Player(Drift)" when it is needed

  void fixedUpdate() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerStay(GameObject& other) override;

  static void describe(ClassBuilder<freespawn>& b) {
    b.field("spawn", &freespawn::spawn);
    b.field("car", &freespawn::car);
  }

 private:
  CarEntry entry_;
};

}  // namespace zv::game
