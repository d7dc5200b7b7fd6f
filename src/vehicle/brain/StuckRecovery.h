#pragma once
// Backing out when stuck: a driver that pushes on the throttle without getting anywhere (against a
// wall, a car, a kerb) backs up for a moment with the wheel turned the other way, then tries again.
namespace zv::driver {

class StuckRecovery {
 public:
  float stuckSpeed = 3;      // km/h: slower than this while pushing counts as stuck
  float stuckTime = 1.5f;    // s of pushing without moving before backing off
  float reverseTime = 1.2f;  // s of backing up

  // Called once per fixed step; true while the driver should back up.
  bool update(bool pushing, float speedKmh, float dt) {
    if (reverseLeft_ > 0) {
      reverseLeft_ -= dt;
      return true;
    }
    if (pushing && speedKmh < stuckSpeed) {
      stuckFor_ += dt;
      if (stuckFor_ > stuckTime) {
        stuckFor_ = 0;
        reverseLeft_ = reverseTime;
      }
    } else {
      stuckFor_ = 0;
    }
    return false;
  }
  bool reversing() const { return reverseLeft_ > 0; }
  void reset() { stuckFor_ = reverseLeft_ = 0; }

 private:
  float stuckFor_ = 0;     // s pushing without progress
  float reverseLeft_ = 0;  // s of backing up left
};

}  // namespace zv::driver
