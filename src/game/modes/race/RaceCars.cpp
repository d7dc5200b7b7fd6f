/*
 * Finds the car a race field means and shuts a car down; RaceFinish passes the first result
 * straight to the second.
 */
#include "game/modes/race/RaceCars.h"

#include "engine/core/World.h"
#include "game/tuning/CarSelect.h"
#include "vehicle/CarController.h"

namespace zv::game {

CarController* raceCar(const Ref<CarController>& named, const World& world) {
  CarController* car = named.get();
  GameObject* shown = playerCar(world);
  // Swaps only when the named car is inactive and the shown one has its name.
  if (!car || car->object().activeInHierarchy() || !shown || car->object().name() != shown->name())
    return car;
  if (CarController* found = shown ? shown->getComponent<CarController>() : nullptr) return found;
  return car;
}

void stopRaceCar(CarController* car) {
  // raceCar can return nullptr, so null is accepted here.
  if (!car) return;
  car->canControl = false;
  car->killEngine();
  car->sleeping = true;
  car->input.brake = 1;
}

}  // namespace zv::game
