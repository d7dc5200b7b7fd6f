#pragma once
// Shows the selected car ("bcars") of the three a scene holds and hides the other two; it can hang a
// marker object on the shown car so the marker moves with it. A value other than 1, 2 or 3 changes
// nothing (the garage makes a fresh install's value 1 before any play scene runs).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class World;
}

namespace zv::game {

class CarSelect : public Component {
 public:
  std::vector<Ref<GameObject>> cars;  // element 0 is car 1, element 1 car 2, element 2 car 3
  Ref<GameObject> poolobject;         // the marker hung on the shown car
  bool pool = false;                  // whether to hang it

  void start() override;
  // The holder of the car "bcars" names (known from the scene's first frame, before start() has hidden
  // the other two); null for a value other than 1, 2 or 3.
  GameObject* selectedCar() const;

  static void describe(ClassBuilder<CarSelect>& b) {
    b.field("cars", &CarSelect::cars);
    b.field("poolobject", &CarSelect::poolobject);
    b.field("pool", &CarSelect::pool);
  }
};

// The player's car in a play scene: the "Player(Drift)" of the car the scene's CarSelect shows, or,
// in a scene without one, the active object of that name. Null when there is none. Code finds the
// player's car here and nowhere else; the scenes keep the name.
GameObject* playerCar(const World& world);

}  // namespace zv::game
