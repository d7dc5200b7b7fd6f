#include "vehicle/CarCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv {

namespace {
GameObject* followed(CarCamera& cam) {
  if (cam.target) return cam.target.get();
  if (auto* settings = cam.engine().system<VehicleSettings>())
    if (auto* car = settings->playerCar()) return &car->object();
  return nullptr;
}

float wrap(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

Quat lookAlong(Vec3 d) {
  Vec3 n = d.normalized();
  float yaw = std::atan2(n.x, n.z) * kRadToDeg;
  float pitch = -std::asin(std::clamp(n.y, -1.0f, 1.0f)) * kRadToDeg;
  return Quat::euler({pitch, yaw, 0});
}
}  // namespace

void CarCamera::start() {
  snap();
}

void CarCamera::snap() {
  const GameObject* t = followed(*this);
  if (!t) return;
  yaw_ = t->drawnRotation().yawDegrees();
  Quat heading = Quat::yaw(yaw_);
  Vec3 pos = t->drawnPosition() - heading.rotate({0, 0, 1}) * distance + Vec3{0, height, 0};
  object().setPosition(pos);
  object().setRotation(lookAlong(t->drawnPosition() + Vec3{0, lookHeight, 0} - pos));
  placed_ = true;
}

void CarCamera::lateUpdate() {
  const GameObject* t = followed(*this);
  if (!t) return;
  if (!placed_) {
    snap();
    return;
  }
  float dt = engine().time().dt();
  // Ease the heading and the position; the view always looks at the car.
  float a = 1 - std::exp(-rotationDamping * dt);
  yaw_ = wrap(yaw_ + wrap(t->drawnRotation().yawDegrees() - yaw_) * a);
  Quat heading = Quat::yaw(yaw_);
  Vec3 wanted = t->drawnPosition() - heading.rotate({0, 0, 1}) * distance + Vec3{0, height, 0};
  float b = 1 - std::exp(-positionDamping * dt);
  Vec3 pos = lerp(object().position(), wanted, b);
  object().setPosition(pos);
  object().setRotation(lookAlong(t->drawnPosition() + Vec3{0, lookHeight, 0} - pos));
}

}  // namespace zv
