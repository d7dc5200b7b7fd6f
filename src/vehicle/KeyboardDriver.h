#pragma once
// Keyboard and gamepad driving for the car on the same object: arrows or W A S D, space for the
// handbrake, N for nitrous; the gamepad's left stick steers, triggers throttle and brake, A handbrakes.
// It hands input to the car only while keys or the pad are in use, so it can sit beside other drivers.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

class CarController;

class KeyboardDriver : public Component {
 public:
  float steerSpeed = 4;  // 1/s: keys move the steering from centre to full in 1 / this seconds
  void start() override;
  void update() override;
  static void describe(ClassBuilder<KeyboardDriver>& b) {
    b.field("steerSpeed", &KeyboardDriver::steerSpeed).min(0.01);
  }

 private:
  CarController* car_ = nullptr;
  float steer_ = 0;
  bool wasActive_ = false;
};

}  // namespace zv
