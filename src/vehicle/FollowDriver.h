#pragma once
// Computer driver that chases a target: it steers and throttles towards the target's position, closes
// in faster than the target moves and keeps pushing when it gets there (as police cars do), backing off to
// reverse when it is stuck. Drives through the CarController on the same object, like the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarController;

class FollowDriver : public Component {
 public:
  Ref<GameObject> target;
  float maxSpeed = 110;      // km/h
  float steerGain = 2;       // steer per radian of heading error
  float slowDownAngle = 60;  // degrees of heading error at which the driver brakes for the turn
  bool reverseWhenStuck = true;

  bool stuck() const { return reverseTimer_ > 0; }

  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<FollowDriver>& b) {
    b.field("target", &FollowDriver::target);
    b.field("maxSpeed", &FollowDriver::maxSpeed).min(0);
    b.field("steerGain", &FollowDriver::steerGain).min(0);
    b.field("slowDownAngle", &FollowDriver::slowDownAngle).range(1, 180);
    b.field("reverseWhenStuck", &FollowDriver::reverseWhenStuck);
  }

 private:
  CarController* car_ = nullptr;
  float stuckTimer_ = 0;    // s with throttle and no progress
  float reverseTimer_ = 0;  // s of reversing left
  Vec3 last_;               // the target's position at the last step
  bool hasLast_ = false;
};

}  // namespace zv
