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
  // Places the camera at once, so that it does not show its old pose first.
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
  const Vec3 carAt = o.drawnPosition();
  float h = height;
  if (GameObject* slot = slot_.get()) {
    // North up on a 16:9 screen: the slot's offset north-south is against the picture's half height,
    // east-west against its half width.
    const Vec3 d = slot->position() - carAt;
    auto* cam = topCamera->getComponent<Camera>();
    const float halfTan = std::tan((cam ? cam->fov : 50) * 0.5f * kDegToRad);
    const float need =
        std::max((std::fabs(d.z) + margin) / halfTan, (std::fabs(d.x) + margin) / (halfTan * 16 / 9));
    h = std::clamp(need, height, std::max(height, maxHeight));
  }
  viewHeight_ = h;
  topCamera->setPosition(carAt + Vec3{0, h, 0});
  topCamera->setRotation(Quat::euler({90, 0, 0}));
}

}  // namespace zv::game
