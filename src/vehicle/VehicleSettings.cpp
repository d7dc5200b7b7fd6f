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
  // The answer rests on the tagged objects (shown, and what they hang from) and on which objects
  // have a car: it is kept while neither changed.
  World& w = engine_.world();
  if (playerTags_ == w.tagGeneration() && playerComponents_ == w.componentGeneration()) return player_.get();
  playerTags_ = w.tagGeneration();
  playerComponents_ = w.componentGeneration();
  player_ = {};
  // The tag may sit on the car or on its colliders below it.
  for (auto* o : w.findWithTag("Player"))
    for (GameObject* p = o; p; p = p->parent())
      if (p->getComponent<CarController>()) {
        player_ = p->getRef<CarController>();
        return player_.get();
      }
  return nullptr;
}

void VehicleSettings::carStarted(CarController& car) const {
  if (selected_ >= 0 && car.isPlayerCar()) car.applyPreset(presets()[static_cast<size_t>(selected_)]);
}

}  // namespace zv
