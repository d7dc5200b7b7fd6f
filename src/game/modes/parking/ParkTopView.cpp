#include "game/modes/parking/ParkTopView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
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
  if (!slot_ || !slot_->activeInHierarchy()) {
    GameObject* found = world().find("Slot");
    slot_ = found ? found->shared_from_this() : Ref<GameObject>();
  }
  // The view follows the car as it is drawn, so the two move together on screen.
  const GameObject& o = car->object();
  const Vec3 f = o.drawnRotation().rotate({0, 0, 1});
  const Vec3 carAt = o.drawnPosition();
  const float yaw = std::atan2(f.x, f.z) * kRadToDeg;
  Vec3 centre = carAt;
  float h = height;
  if (GameObject* slot = slot_.get()) {
    // The picture turns with the car: the car-to-slot offset along the car is the picture's height,
    // across it the width (a 16:9 screen).
    const Vec3 d = slot->position() - carAt;
    const Vec3 right{f.z, 0, -f.x};
    const float along = std::fabs(d.x * f.x + d.z * f.z), across = std::fabs(dot(d, right));
    auto* cam = topCamera->getComponent<Camera>();
    const float halfTan = std::tan((cam ? cam->fov : 50) * 0.5f * kDegToRad);
    const float need =
        std::max((along * 0.5f + margin) / halfTan, (across * 0.5f + margin) / (halfTan * 16 / 9));
    h = std::clamp(need, height, std::max(height, maxHeight));
    centre = carAt + d * 0.5f;
  }
  viewHeight_ = h;
  topCamera->setPosition(Vec3{centre.x, carAt.y + h, centre.z});
  topCamera->setRotation(Quat::euler({90, yaw, 0}));
}

}  // namespace zv::game
