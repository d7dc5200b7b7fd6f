/*
 * Writes a car's speed to a text label in each lateUpdate. targetCar picks the car, the speed is
 * rounded to a whole number without its sign, and the string is rebuilt when that number changes,
 * though it is assigned to the label every time.
 */
#include "vehicle/controls/Speedometer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv {

void Speedometer::describe(ClassBuilder<Speedometer>& b) {
  b.field("car", &Speedometer::car);
  b.field("label", &Speedometer::label);
  b.readOnly("speed", [](const Speedometer& s) { return s.shownSpeed(); });
}

CarController* Speedometer::targetCar() const {
  if (GameObject* g = car.get()) return g->getComponent<CarController>();
  if (auto* settings = engine().system<VehicleSettings>()) return settings->playerCar();
  return nullptr;
}

void Speedometer::lateUpdate() {
  Text* out = label ? label.get() : object().getComponent<Text>();
  if (!out) return;
  const CarController* c = targetCar();
  // No car (yet): a dash rather than a made-up zero.
  const float kmh = c ? c->speed() : NAN;
  // -1 stands for no readable speed; a speed of -12.6 shows as 13.
  const int whole = std::isfinite(kmh) ? static_cast<int>(std::lround(std::fabs(kmh))) : -1;
  // shown_ starts at -1, the same value as for no car, so the empty test is what gets the first
  // dash built.
  if (whole != shown_ || text_.empty()) {
    shown_ = whole;
    text_ = whole < 0 ? std::string("- km/h") : std::to_string(whole) + " km/h";
  }
  out->text = text_;
}

}  // namespace zv
