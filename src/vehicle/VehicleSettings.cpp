/*
 * Remembers the chosen driving preset by index and puts it on player cars. A selection by name is
 * resolved to an index and goes through the index overload, which stores it and applies it to the
 * current player car, if there is one; carStarted applies the stored choice to cars that start
 * later.
 */
#include "vehicle/VehicleSettings.h"

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"

namespace zv {

bool VehicleSettings::selectPreset(int index) {
  const auto& list = presets();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine_.log().write("error", "no driving preset " + std::to_string(index));
    return false;
  }
  // Stored only after the range check, because carStarted subscripts the list with it unchecked.
  selected_ = index;
  if (auto* car = playerCar()) car->applyPreset(list[static_cast<size_t>(index)]);
  return true;
}

bool VehicleSettings::selectPreset(std::string_view name) {
  const auto& list = presets();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return selectPreset(static_cast<int>(i));
  engine_.log().write("error", "no driving preset \"" + std::string(name) + "\"");
  return false;
}

CarController* VehicleSettings::playerCar() const {
  World& w = engine_.world();
  // The tag may sit on the car or on its colliders below it.
  for (auto* o : w.findWithTag("Player"))
    for (GameObject* p = o; p; p = p->parent())
      if (auto* c = p->getComponent<CarController>()) return c;
  return nullptr;
}

void VehicleSettings::carStarted(CarController& car) const {
  if (selected_ >= 0 && car.isPlayerCar()) car.applyPreset(presets()[static_cast<size_t>(selected_)]);
}

}  // namespace zv
