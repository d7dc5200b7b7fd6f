/*
 * Two components that turn their own object: OrbitCam changes its pose only while a qualifying
 * finger moves, whereas ObjeTakip aims afresh at its target on every update.
 */
#include "game/ingame/OrbitCam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

namespace zv::game {

namespace {

// Screen pixels are the input's reference pixels; the quarter line is whole-number division.
bool qualifies(const Touch& t) {
  int width = static_cast<int>(Input::kReferenceWidth);
  return t.position.x > static_cast<float>(width / 4) && t.phase == TouchPhase::Moved;
}

}  // namespace

void OrbitCam::start() {
  // Keeps physics from turning the camera, whose rotation is set by orbit().
  if (auto* body = object().getComponent<RigidBody>()) body->freezeRotation = true;
}

void OrbitCam::lateUpdate() {
  if (!target) return;
  const auto& touches = engine().input().touches();
  if (touches.size() == 1 && qualifies(touches[0])) {
    engine().log().write("Orbiting! 1 touch");
    orbit(touches[0].delta);
  } else if (touches.size() == 2) {
    // The first qualifying finger wins, so two dragging fingers do not turn the camera twice.
    if (qualifies(touches[0]))
      orbit(touches[0].delta);
    else if (qualifies(touches[1]))
      orbit(touches[1].delta);
  }
}

void OrbitCam::orbit(Vec2 delta) {
  x += delta.x * xSpeed * 0.02f;
  // Screen y grows downwards here, so dragging up lowers the pitch.
  y -= -delta.y * ySpeed * 0.02f;
  if (y < -360) y += 360;
  if (y > 360) y -= 360;
  // With the default limits a first drag of 5 pixels down gives a pitch of 6 degrees, raised here
  // to 10.
  y = std::clamp(y, yMinLimit, yMaxLimit);
  Quat rotation = Quat::euler({y, x, 0});
  Vec3 position = rotation.rotate({0, 0, -distance}) + target->drawnPosition();
  object().setRotation(rotation);
  object().setPosition(position);
}

void ObjeTakip::start() {
  // A target set in the scene is kept only if no "pool" is found.
  if (GameObject* pool = world().findAnyByName("pool")) target = Ref<GameObject>(pool->shared_from_this());
}

void ObjeTakip::update() {
  GameObject* t = target.get();
  if (!t) return;
  Vec3 dir = t->position() - object().position();
  float flat = std::sqrt(dir.x * dir.x + dir.z * dir.z);
  // At the target's own position there is no direction to face, so the rotation stays.
  if (flat < 1e-6f && std::fabs(dir.y) < 1e-6f) return;
  float yaw = std::atan2(dir.x, dir.z) * kRadToDeg;
  // Negative pitch looks up: a target 10 m ahead and 10 m higher gives -45.
  float pitch = -std::atan2(dir.y, flat) * kRadToDeg;
  object().setRotation(Quat::euler({pitch, yaw, 0}));
}

}  // namespace zv::game
