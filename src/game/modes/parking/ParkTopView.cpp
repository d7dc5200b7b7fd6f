#include "game/modes/parking/ParkTopView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

void ParkTopView::toggle() {
  if (!topCamera) return;
  topCamera->setActive(!topCamera->activeSelf());
  lateUpdate();
}

void ParkTopView::lateUpdate() {
  if (!topCamera || !topCamera->activeSelf()) return;
  if (!car_ || !car_->object().activeInHierarchy()) {
    auto* settings = engine().system<VehicleSettings>();
    CarController* found = settings ? settings->playerCar() : nullptr;
    car_ = found ? found->object().getRef<CarController>() : Ref<CarController>();
  }
  CarController* car = car_.get();
  if (!car) return;
  const GameObject& o = car->object();
  const Vec3 f = o.forward();
  const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
  topCamera->setPosition(o.position() + Vec3{0, height, 0});
  topCamera->setRotation(Quat::euler({90, yaw, 0}));
}

}  // namespace zv::game
