#pragma once
// A computer driver for the player's race car, which drives the race as a good player would: it
// follows the circuit's centreline, brakes for the corners it sees coming, takes the finish lane on
// the second lap, and backs out when it is stuck against something. It drives through the car's own
// inputs, like a player. The automation scripts use it to show that the race can be won; off by
// default.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
}

namespace zv::game {

class RacePilot : public Component {
 public:
  bool on = false;
  float topSpeed = 190;             // km/h on straights
  float cornerGrip = 6;             // m/s², sideways acceleration it allows itself in a corner
  float braking = 6;                // m/s² it plans to brake with
  float lookAhead = 6;              // m ahead of the car it steers for, plus lookAheadPerSpeed × m/s
  float lookAheadPerSpeed = 0.45f;  // s
  float steerGain = 1.8f;           // steer per radian of heading error

  // State.
  float progress = 0;     // m along the race
  float targetSpeed = 0;  // km/h
  bool backingOut = false;

  void engage() { on = true; }
  void release();
  void fixedUpdate() override;

  static void describe(ClassBuilder<RacePilot>& b);

 private:
  bool prepare();
  float allowedSpeed() const;  // m/s
  float passingSide(float speed) const;
  std::vector<Vec3> route_;
  std::vector<float> curvature_;         // 1/m at each route point
  std::vector<Ref<GameObject>> racers_;  // the cars it may pass, found once
  size_t nearest_ = 0;
  float stuckFor_ = 0;  // s at a standstill with the throttle open
  float backFor_ = 0;   // s of reversing left
};

}  // namespace zv::game
