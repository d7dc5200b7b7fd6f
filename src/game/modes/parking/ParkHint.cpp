/*
 * On every update, measures the player's car against the closest SlotFit marker and puts that
 * marker's verdict into words on the label. When the car, the label or a marker is missing, the
 * text stays as it was.
 */
#include "game/modes/parking/ParkHint.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "game/modes/parking/SlotFit.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {

// The object's own Text wins over a child's; only direct children are searched.
Text* textOf(GameObject& o) {
  if (auto* t = o.getComponent<Text>()) return t;
  for (GameObject* c : o.children())
    if (auto* t = c->getComponent<Text>()) return t;
  return nullptr;
}

}  // namespace

void ParkHint::update() {
  auto* settings = engine().system<VehicleSettings>();
  CarController* car = settings ? settings->playerCar() : nullptr;
  Text* text = textOf(object());
  if (!car || !text) return;
  const GameObject& c = car->object();
  SlotFit* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (SlotFit* fit : world().findObjectsOfType<SlotFit>()) {
    const float d = (fit->object().position() - c.position()).length();
    if (d < best) best = d, nearest = fit;
  }
  if (!nearest) return;
  const GameObject& mark = nearest->object();
  // In the marker's frame x is sideways and z lengthways, whichever way the slot faces.
  const Vec3 local = mark.inverseTransformPoint(c.position());
  const float yaw = c.rotation().yawDegrees() - mark.rotation().yawDegrees();
  text->text = fitHintText(nearest->hint(local.x, local.z, yaw));
}

}  // namespace zv::game
