#pragma once
// Computer driver that chases a target, on the car package's driving brain: it steers and throttles
// towards the target's position, closes in faster than the target moves and keeps pushing when it
// gets there (as police cars do), takes the arc to the target no faster than the tyres hold, steers
// round other cars in its way (never round the target), and backs off to reverse when it is stuck.
// Drives through the CarController on the same object, like the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "vehicle/brain/StuckRecovery.h"
#include "vehicle/brain/Traffic.h"

namespace zv {

class CarController;

class FollowDriver : public Component {
 public:
  Ref<GameObject> target;
  float maxSpeed = 110;      // km/h
  float steerGain = 2;       // steer per radian of heading error
  float slowDownAngle = 60;  // degrees of heading error at which the driver brakes for the turn
  float cornerGrip = 8;      // m/s², the sideways acceleration it allows itself on the way
  bool reverseWhenStuck = true;
  bool avoidCars = true;  // steer round cars in the way other than the target

  bool stuck() const { return stuck_.reversing(); }

  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<FollowDriver>& b) {
    b.field("target", &FollowDriver::target);
    b.field("maxSpeed", &FollowDriver::maxSpeed).min(0);
    b.field("steerGain", &FollowDriver::steerGain).min(0);
    b.field("slowDownAngle", &FollowDriver::slowDownAngle).range(1, 180);
    b.field("cornerGrip", &FollowDriver::cornerGrip).min(0.1);
    b.field("reverseWhenStuck", &FollowDriver::reverseWhenStuck);
    b.field("avoidCars", &FollowDriver::avoidCars);
    b.readOnly("stuck", [](const FollowDriver& f) { return f.stuck(); });
  }

 private:
  CarController* car_ = nullptr;
  driver::StuckRecovery stuck_;
  driver::TrafficWatch traffic_;
  Vec3 last_;  // the target's position at the last step
  bool hasLast_ = false;
};

}  // namespace zv
