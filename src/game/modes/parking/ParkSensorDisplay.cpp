/*
 * Colours two on-screen bars from the distances SensorScript measures. Each update makes sure it
 * has the sensor below the player's car, then passes one reading per bar to show, which turns it
 * into a count of lit segments.
 */
#include "game/modes/parking/ParkSensorDisplay.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/modes/parking/SensorScript.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {

constexpr Color kLit[3] = {Color::rgb8(0, 200, 80), Color::rgb8(255, 235, 4), Color::rgb8(255, 40, 30)};
constexpr Color kDark = Color::rgb8(40, 44, 50, 170);

}  // namespace

void ParkSensorDisplay::show(const std::vector<Ref<GameObject>>& bar, float reading, const SensorScript& s) {
  // A reading of 0 is a ray that has not hit anything yet.
  const int lit = reading <= 0 ? 0 : reading <= s.yakin ? 3 : reading < s.orta ? 2 : reading < s.uzak ? 1 : 0;
  for (size_t i = 0; i < bar.size() && i < 3; ++i)
    if (bar[i])
      if (auto* image = bar[i]->getComponent<Image>())
        image->color = static_cast<int>(i) < lit ? kLit[i] : kDark;
}

void ParkSensorDisplay::update() {
  if (!sensor_ || !sensor_->object().activeInHierarchy()) {
    auto* settings = engine().system<VehicleSettings>();
    CarController* car = settings ? settings->playerCar() : nullptr;
    auto* found = car ? car->object().getComponentInChildren<SensorScript>() : nullptr;
    sensor_ = found ? found->object().getRef<SensorScript>() : Ref<SensorScript>();
  }
  const SensorScript* s = sensor_.get();
  // Without a sensor the bars keep their last colours.
  if (!s) return;
  show(front, s->onsensor, *s);
  show(rear, s->arkasensor, *s);
}

}  // namespace zv::game
