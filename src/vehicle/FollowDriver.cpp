#include "vehicle/FollowDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"
#include "vehicle/brain/DrivePlanner.h"
#include "vehicle/brain/Pedals.h"

namespace zv {

namespace {
constexpr float kCloseIn = 8;           // km/h faster than the target when on it
constexpr float kBraking = 5;           // m/s², the slowing the chase plans with
constexpr float kArcFrom = 15;          // m: closer than this it rams instead of planning an arc
constexpr float kPassClearance = 3.2f;  // m beside a car it steers round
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
  float targetSpeed = hasLast_ ? distance(at, last_) / dt * kKmh : 0;  // km/h
  last_ = at;
  hasLast_ = true;
  float gap = driver::flatDistance(object().position(), at);
  Vec3 aim = at;
  if (avoidCars)
    if (auto b = traffic_.ahead(world(), *car_, std::min(gap, 30.0f), kPassClearance, t))
      aim = driver::passBy(object(), *b, kPassClearance);
  float angle = driver::bearing(object(), aim);
  in.steer = driver::steerFor(angle, steerGain);
  // As fast as still lets it slow to the target's speed within the gap, and a little faster than the
  // target when on it: it keeps pushing.
  float vt = targetSpeed / kKmh;
  float wanted = std::min(maxSpeed, driver::speedToBrakeTo(vt, kBraking, gap) * kKmh + kCloseIn);
  // Far off, the arc to the target must hold on the tyres, or the chase runs wide and circles it.
  if (gap > kArcFrom) wanted = std::min(wanted, driver::arcSpeed(cornerGrip, gap, angle) * kKmh + kCloseIn);
  float speed = car_->speed();
  driver::pedalsFor(speed, wanted, driver::PedalTuning{}, in);  // km/h
  // Ease off for a sharp turn at speed.
  if (std::abs(angle) > slowDownAngle * kDegToRad && speed > 40) {
    in.throttle = 0.2f;
    in.brake = 0.4f;
  }
  if (reverseWhenStuck && stuck_.update(in.throttle > 0.5f, speed, dt)) {
    in = DriveInput{};
    in.brake = 1;  // at a standstill the automatic box backs up on the brake
    in.steer = -driver::steerFor(angle, steerGain);
  }
  car_->setDriverInput(in);
}

}  // namespace zv
