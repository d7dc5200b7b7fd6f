#include "vehicle/FollowDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"

namespace zv {

namespace {
constexpr float kStuckSpeed = 3;      // km/h
constexpr float kStuckTime = 1.5f;    // s of full throttle without moving before backing off
constexpr float kReverseTime = 1.2f;  // s
constexpr float kCloseIn = 8;         // km/h faster than the target when on it
constexpr float kBraking = 5;         // m/s², the slowing the chase plans with
}  // namespace

void FollowDriver::start() {
  car_ = object().getComponent<CarController>();
  if (!car_)
    engine().log().write("error", "FollowDriver on \"" + object().path() + "\" has no CarController");
}

void FollowDriver::fixedUpdate() {
  if (!car_) return;
  GameObject* t = target.get();
  DriveInput in;
  if (!t || !t->activeInHierarchy()) {
    in.brake = car_->speed() > 1 ? 1.0f : 0.0f;
    car_->setDriverInput(in);
    return;
  }
  float dt = engine().time().fixedDt();
  Vec3 at = t->position();
  // The target's own speed, so the chase closes in and then stays on it instead of overshooting.
  float targetSpeed = hasLast_ ? distance(at, last_) / dt * 3.6f : 0;  // km/h
  last_ = at;
  hasLast_ = true;
  float angle = driver::bearing(object(), at);
  float gap = driver::flatDistance(object().position(), at);
  in.steer = std::clamp(angle * steerGain, -1.0f, 1.0f);
  // As fast as still lets it slow to the target's speed within the gap, and a little faster than the
  // target when on it: it keeps pushing.
  float vt = targetSpeed / 3.6f;
  float wanted = std::min(maxSpeed, (std::sqrt(vt * vt + 2 * kBraking * gap)) * 3.6f + kCloseIn);
  if (car_->speed() < wanted)
    in.throttle = 1;
  else if (car_->speed() > wanted + 5)
    in.brake = std::clamp((car_->speed() - wanted) / 20, 0.2f, 1.0f);
  // Ease off for a sharp turn at speed.
  if (std::abs(angle) > slowDownAngle * kDegToRad && car_->speed() > 40) {
    in.throttle = 0.2f;
    in.brake = 0.4f;
  }
  if (reverseWhenStuck) {
    if (reverseTimer_ > 0) {
      reverseTimer_ -= dt;
      in = DriveInput{};
      in.brake = 1;  // at a standstill the automatic box backs up on the brake
      in.steer = -std::clamp(angle * steerGain, -1.0f, 1.0f);
    } else if (in.throttle > 0.5f && car_->speed() < kStuckSpeed) {
      stuckTimer_ += dt;
      if (stuckTimer_ > kStuckTime) {
        stuckTimer_ = 0;
        reverseTimer_ = kReverseTime;
      }
    } else {
      stuckTimer_ = 0;
    }
  }
  car_->setDriverInput(in);
}

}  // namespace zv
