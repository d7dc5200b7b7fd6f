#pragma once
// The driving camera: follows a car from behind and above, easing into place so the view stays calm
// through bumps and slides. Target: `target`, or else the player's car.
//
// The heading it eases to is the body's, never the direction of travel, so reversing keeps the view
// behind the car. In bends it can lead: the heading runs ahead by the car's turn rate times
// `turnLead`, and the point looked at sits `lookAhead` metres down the road while the car goes forward.
// With `clearLine` the camera is pulled in at once to stay in front of any wall or car between it and
// the one it follows, and eases back out when the way is clear again. A target that jumps (a respawn)
// is met at once instead of flown to through whatever lies between.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarCamera : public Component {
 public:
  static constexpr float kJumpDistance = 20;  // m a target moves in one frame that counts as a jump
  static constexpr float kMaxLead = 35;       // degrees the heading may run ahead of the body's
  static constexpr float kWallGap = 0.3f;     // m kept in front of what blocks the line
  static constexpr float kNearest = 1.2f;     // m, the closest it is pulled in to the point looked at

  Ref<GameObject> target;
  float distance = 6;         // m behind
  float height = 2.2f;        // m above
  float lookHeight = 0.8f;    // m above the car's origin the camera looks at
  float positionDamping = 5;  // 1/s
  float rotationDamping = 4;  // 1/s
  float lookAhead = 0;        // m down the direction of travel the view looks at, going forward
  float turnLead = 0;         // s of the car's turn rate the heading runs ahead by
  bool clearLine = false;     // pull in past whatever hides the car

  void start() override;
  void lateUpdate() override;
  // Puts the camera at its resting place behind the target at once.
  void snap();
  bool blocked() const { return blocked_; }  // the line to the car was blocked in the last frame
  static void describe(ClassBuilder<CarCamera>& b) {
    b.field("target", &CarCamera::target);
    b.field("distance", &CarCamera::distance).min(0);
    b.field("height", &CarCamera::height);
    b.field("lookHeight", &CarCamera::lookHeight);
    b.field("positionDamping", &CarCamera::positionDamping).min(0);
    b.field("rotationDamping", &CarCamera::rotationDamping).min(0);
    b.field("lookAhead", &CarCamera::lookAhead).min(0);
    b.field("turnLead", &CarCamera::turnLead).min(0);
    b.field("clearLine", &CarCamera::clearLine);
    b.op("snap", &CarCamera::snap);
    b.readOnly("blocked", [](const CarCamera& c) { return c.blocked(); });
  }

 private:
  // The point looked at, and the camera's place pulled in front of what hides it.
  Vec3 aimPoint(const GameObject& t) const;
  Vec3 clear(const GameObject& t, Vec3 aim, Vec3 wanted);

  bool placed_ = false;
  bool blocked_ = false;  // the line to the car was blocked in the last frame
  float yaw_ = 0;         // degrees, smoothed heading
  Vec3 last_;             // the target's position in the last frame, m
};

}  // namespace zv
