/*
 * Activates one car by the stored selection, then moves the marker to it and parents it there.
 */
#include "game/tuning/CarSelect.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"

namespace zv::game {

void CarSelect::start() {
  int selected = engine().store().readInt(keys::kBcars);
  if (selected < 1 || selected > 3) return;
  // With two cars and a stored 3, index 2 matches none: both are hidden and the marker stays put.
  auto index = static_cast<size_t>(selected - 1);
  for (size_t i = 0; i < cars.size() && i < 3; ++i)
    if (cars[i]) cars[i]->setActive(i == index);
  if (!pool || !poolobject || index >= cars.size() || !cars[index]) return;
  GameObject& car = *cars[index];
  poolobject->setPosition(car.position());
  poolobject->setParent(&car, true);
}

}  // namespace zv::game
