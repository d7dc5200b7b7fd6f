#pragma once
// The driving camera: follows a car from behind and above, easing into place so the view stays calm
// through bumps and slides. Target: `target`, or else the player's car.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarCamera : public Component {
 public:
  Ref<GameObject> target;
  float distance = 6;         // m behind
  float height = 2.2f;        // m above
  float lookHeight = 0.8f;    // m above the car's origin the camera looks at
  float positionDamping = 5;  // 1/s
  float rotationDamping = 4;  // 1/s

  void start() override;
  void lateUpdate() override;
  // Puts the camera at its resting place behind the target at once.
  void snap();
  static void describe(ClassBuilder<CarCamera>& b) {
    b.field("target", &CarCamera::target);
    b.field("distance", &CarCamera::distance).min(0);
    b.field("height", &CarCamera::height);
    b.field("lookHeight", &CarCamera::lookHeight);
    b.field("positionDamping", &CarCamera::positionDamping).min(0);
    b.field("rotationDamping", &CarCamera::rotationDamping).min(0);
    b.op("snap", &CarCamera::snap);
  }

 private:
  bool placed_ = false;
  float yaw_ = 0;  // degrees, smoothed heading
};

}  // namespace zv
