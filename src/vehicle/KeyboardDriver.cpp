#include "vehicle/KeyboardDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/controls/KeySteering.h"

namespace zv {

void KeyboardDriver::start() {
  car_ = object().getComponent<CarController>();
}

void KeyboardDriver::update() {
  if (!car_) return;
  const Input& in = engine().input();
  const GamepadState& pad = in.gamepad();
  float dt = engine().time().dt();
  float keys = (in.key(Key::Right) || in.key(Key::D) ? 1.0f : 0.0f) -
               (in.key(Key::Left) || in.key(Key::A) ? 1.0f : 0.0f);
  // Keys swing the steering in over a moment and let it back quicker, with less lock at speed.
  KeySteering ramp{steerSpeed, 2 * steerSpeed, KeySteering{}.narrowSpeed};
  steer_ = ramp.step(steer_, keys, car_->speed(), dt);
  DriveInput d;
  d.throttle = in.key(Key::Up) || in.key(Key::W) ? 1.0f : 0.0f;
  d.brake = in.key(Key::Down) || in.key(Key::S) ? 1.0f : 0.0f;
  d.handbrake = in.key(Key::Space) ? 1.0f : 0.0f;
  d.boost = in.key(Key::N) ? 1.0f : 0.0f;
  d.steer = steer_;
  if (pad.connected) {
    if (std::abs(pad.leftX) > 0.1f) d.steer = pad.leftX;
    d.throttle = std::max(d.throttle, pad.rightTrigger);
    d.brake = std::max(d.brake, pad.leftTrigger);
    if (pad.buttons[0]) d.handbrake = 1;
  }
  // Only while keys or the pad are in use (and once more to let go), so other drivers can share the car.
  bool active = d.throttle > 0 || d.brake > 0 || d.handbrake > 0 || d.boost > 0 || std::abs(d.steer) > 1e-3f;
  if (active || wasActive_) car_->setDriverInput(d);
  wasActive_ = active;
}

}  // namespace zv
