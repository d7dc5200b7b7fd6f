#pragma once
// What a driver asks of a car: the player's on-screen controls, keyboard or gamepad, a computer
// driver, or the automation script. The car takes it only while its can-control flag is set.
namespace zv {

struct DriveInput {
  float throttle = 0;   // 0..1
  float brake = 0;      // 0..1
  float steer = 0;      // -1 full left .. 1 full right
  float handbrake = 0;  // 0..1
  float boost = 0;      // 0..1, nitrous
};

enum class Indicator { Off = 0, Left = 1, Right = 2 };

// Wheel order everywhere in the car package.
enum class WheelPosition { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

}  // namespace zv
