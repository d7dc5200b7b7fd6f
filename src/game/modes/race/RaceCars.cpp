/*
 * Finds the car a race field really stands for and puts a car into its finished state; both
 * functions accept a missing car.
 */
#include "game/modes/race/RaceCars.h"

#include "engine/core/World.h"
#include "vehicle/CarController.h"

namespace zv::game {

CarController* raceCar(const Ref<CarController>& named, const World& world) {
  CarController* car = named.get();
  // Only a hidden "Player(Drift)" is looked up again; a racer, or a car already shown, is returned
  // as named.
  if (!car || car->object().activeInHierarchy() || car->object().name() != "Player(Drift)") return car;
  GameObject* shown = world.find("Player(Drift)");
  if (CarController* found = shown ? shown->getComponent<CarController>() : nullptr) return found;
  return car;
}

void stopRaceCar(CarController* car) {
  if (!car) return;
  car->canControl = false;
  car->killEngine();
  car->sleeping = true;
  car->input.brake = 1;
}

}  // namespace zv::game
