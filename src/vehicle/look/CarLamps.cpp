/*
 * Finds the nearest CarController at or above this object once at start, then switches the lamp
 * objects each frame from that car's state.
 */
#include "vehicle/look/CarLamps.h"

#include "engine/core/GameObject.h"
#include "vehicle/CarController.h"
#include "vehicle/look/PaintsWithBody.h"

namespace zv {

namespace {
void showAll(const std::vector<Ref<GameObject>>& lamps, bool on) {
  for (auto& l : lamps)
    if (GameObject* g = l.get()) g->setActive(on);
}
}  // namespace

void CarLamps::start() {
  for (GameObject* o = &object(); o; o = o->parent())
    if (o->getComponent<CarController>()) {
      car_ = o->getRef<CarController>();
      break;
    }
}

void CarLamps::lateUpdate() {
  CarController* c = car_.get();
  // With no car found, or once it is gone, the lamps keep their last state.
  if (!c) return;
  Indicator ind = c->indicatorState();
  bool blink = c->indicatorLightOn();
  showAll(leftIndicators, blink && ind == Indicator::Left);
  showAll(rightIndicators, blink && ind == Indicator::Right);
  // Slight pedal input stays dark: 0.05 shows nothing, 0.06 lights the lamps.
  showAll(brakeLamps, c->input.brake > 0.05f);
  showAll(reverseLamps, c->gear() < 0 || c->reversing());
}

void registerCarLookClasses(Registry& registry) {
  registry.add<CarLamps>("CarLamps");
  registry.add<PaintsWithBody>("PaintsWithBody");
}

}  // namespace zv
