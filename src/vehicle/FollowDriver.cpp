#include "vehicle/FollowDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"

namespace zv {

namespace {
constexpr float kStuckSpeed = 3;     // km/h
constexpr float kStuckTime = 1.5f;   // s of full throttle without moving before backing off
constexpr float kReverseTime = 1.2f;  // s
}  // namespace

void FollowDriver::start() {
  car_ = object().getComponent<CarController>();
  if (!car_) engine().log().write("error", "FollowDriver on \"" + object().path() + "\" has no CarController");
}

void FollowDriver::fixedUpdate() {
  if (!car_) return;
  GameObject* t = target.get();
  DriveInput in;
  if (!t || !t->activeInHierarchy()) {
    in.brake = car_->speed > 1 ? 1.0f : 0.0f;
    car_->setDriverInput(in);
    return;
  }
  float dt = engine().time().fixedDt();
  float angle = driver::bearing(object(), t->position());
  in.steer = std::clamp(angle * steerGain, -1.0f, 1.0f);
  // Full speed at the target; ease off for a sharp turn at speed, then push on into it.
  in.throttle = car_->speed < maxSpeed ? 1.0f : 0.0f;
  if (std::abs(angle) > slowDownAngle * kDegToRad && car_->speed > 40) {
    in.throttle = 0.2f;
    in.brake = 0.4f;
  }
  if (reverseWhenStuck) {
    if (reverseTimer_ > 0) {
      reverseTimer_ -= dt;
      in = DriveInput{};
      in.brake = 1;  // at a standstill the automatic box backs up on the brake
      in.steer = -std::clamp(angle * steerGain, -1.0f, 1.0f);
    } else if (in.throttle > 0.5f && car_->speed < kStuckSpeed) {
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
