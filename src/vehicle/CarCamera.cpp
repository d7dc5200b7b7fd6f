#include "vehicle/CarCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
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

// Keeps turns on the short way round: from 170 to -170 degrees the raw difference of -340 becomes
// 20.
float wrap(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

// Positive pitch looks down, hence the minus: 6 m behind and 1.4 m above the aimed point gives
// about 13 degrees.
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
  const Vec3 aim = aimPoint(*t);
  Vec3 pos = t->drawnPosition() - heading.rotate({0, 0, 1}) * distance + Vec3{0, height, 0};
  if (clearLine) pos = clear(*t, aim, pos);
  object().setPosition(pos);
  object().setRotation(lookAlong(aim - pos));
  last_ = t->drawnPosition();
  placed_ = true;
}

Vec3 CarCamera::aimPoint(const GameObject& t) const {
  Vec3 aim = t.drawnPosition() + Vec3{0, lookHeight, 0};
  if (lookAhead <= 0) return aim;
  const auto* body = t.getComponent<RigidBody>();
  if (!body) return aim;
  // Along the way the car goes, only going forward: reversing, the view stays on the car.
  Vec3 v = body->velocity();
  v.y = 0;
  const float along = dot(v, t.drawnRotation().rotate({0, 0, 1}));
  if (along <= 1) return aim;
  // Full lead from 10 m/s (36 km/h): crawling, the car stays in the middle of the picture.
  return aim + v.normalized() * (lookAhead * std::min(1.0f, along / 10));
}

Vec3 CarCamera::clear(const GameObject& t, Vec3 aim, Vec3 wanted) {
  blocked_ = false;
  auto* physics = engine().system<PhysicsWorld>();
  if (!physics) return wanted;
  const Vec3 d = wanted - aim;
  const float length = d.length();
  if (length < kNearest) return wanted;
  RayOptions options;
  options.ignore = t.getComponent<RigidBody>();
  const auto hit = physics->raycast(aim, d, length + kWallGap, options);
  if (!hit) return wanted;
  blocked_ = true;
  const float keep = std::max(kNearest, hit->distance - kWallGap);
  return aim + d * (keep / length);
}

void CarCamera::lateUpdate() {
  const GameObject* t = followed(*this);
  if (!t) return;
  if (!placed_ || (t->drawnPosition() - last_).length() > kJumpDistance) {
    snap();
    return;
  }
  float dt = engine().time().dt();
  // Ease the heading and the position; the view always looks at the car.
  float a = 1 - std::exp(-rotationDamping * dt);
  float goal = t->drawnRotation().yawDegrees();
  if (turnLead > 0)
    if (const auto* body = t->getComponent<RigidBody>())
      goal += std::clamp(body->angularVelocity().y * kRadToDeg * turnLead, -kMaxLead, kMaxLead);
  yaw_ = wrap(yaw_ + wrap(goal - yaw_) * a);
  Quat heading = Quat::yaw(yaw_);
  const Vec3 aim = aimPoint(*t);
  Vec3 wanted = t->drawnPosition() - heading.rotate({0, 0, 1}) * distance + Vec3{0, height, 0};
  float b = 1 - std::exp(-positionDamping * dt);
  Vec3 pos = lerp(object().position(), wanted, b);
  // Pulled in at once, so no frame shows the inside of a wall; the easing above brings it back out.
  if (clearLine) pos = clear(*t, aim, pos);
  object().setPosition(pos);
  object().setRotation(lookAlong(aim - pos));
  last_ = t->drawnPosition();
}

}  // namespace zv
