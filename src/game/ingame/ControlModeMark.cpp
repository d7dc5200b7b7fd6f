/*
 * Polls the vehicle settings every frame, so a mode changed elsewhere shows here without any
 * notification.
 */
#include "game/ingame/ControlModeMark.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

// Keeps the scene's own colour before update first overwrites it, so the button can return to it.
void ControlModeMark::awake() {
  if (auto* button = object().getComponent<Button>()) plain_ = button->color;
}

bool ControlModeMark::inForce() const {
  auto* settings = engine().system<VehicleSettings>();
  return settings && static_cast<int>(settings->controlMode) == mode;
}

void ControlModeMark::update() {
  bool on = inForce();
  if (check) check->setActive(on);
  if (auto* button = object().getComponent<Button>()) button->color = on ? highlight : plain_;
}

}  // namespace zv::game
