/*
 * Turns the stored car number into one shown holder among the scene's cars. playerCar() reads the
 * same number through selectedCar(), so its answer doesn't depend on start() having run.
 */
#include "game/tuning/CarSelect.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/progress/Keys.h"

namespace zv::game {

namespace {
constexpr std::string_view kPlayerCarName = "Player(Drift)";
}  // namespace

GameObject* CarSelect::selectedCar() const {
  const int selected = engine().store().readInt(keys::kBcars);
  if (selected < 1 || selected > 3 || static_cast<size_t>(selected) > cars.size()) return nullptr;
  return cars[static_cast<size_t>(selected - 1)].get();
}

GameObject* playerCar(const World& world) {
  if (auto* select = world.findObjectOfType<CarSelect>())
    if (GameObject* holder = select->selectedCar()) {
      // The list entry may be the car itself or a parent that holds it. If neither matches, the
      // search by name below decides.
      if (holder->name() == kPlayerCarName) return holder;
      if (GameObject* car = holder->child(kPlayerCarName)) return car;
    }
  return world.find(kPlayerCarName);
}

void CarSelect::start() {
  int selected = engine().store().readInt(keys::kBcars);
  if (selected < 1 || selected > 3) return;
  auto index = static_cast<size_t>(selected - 1);
  for (size_t i = 0; i < cars.size() && i < 3; ++i)
    if (cars[i]) cars[i]->setActive(i == index);
  // With two cars and a stored 3, the loop has hidden both and index 2 stops here.
  if (!pool || !poolobject || index >= cars.size() || !cars[index]) return;
  GameObject& car = *cars[index];
  poolobject->setPosition(car.position());
  poolobject->setParent(&car, true);
}

}  // namespace zv::game
