#pragma once
// The car's parts, each a set of steps on the CarController's state (not for game code).
//   CarDrivetrain  once per fixed step: inputs, steering, engine, gearbox, brakes, heat, fuel
//   CarAssists     once per fixed step: steering / traction / yaw helpers, counter-steer; per substep:
//                  anti-lock, traction and stability control, anti-roll bars (through the
//                  suspension load)
//   WheelModel     per substep: suspension rays, spring and damper, tyre forces from the curves
#include <array>

class btRigidBody;

namespace zv {

class CarController;
class WheelCollider;

struct CarDrivetrain {
  static void step(CarController& car, float dt);
  // Engine torque at the crank for an rpm, before boost (N·m per 1 of throttle).
  static float torqueCurve(const CarController& car, float rpm);
};

struct CarAssists {
  static void step(CarController& car, btRigidBody& body, float dt);
  // Wheel torques adjusted by the anti-lock, traction and stability controls for this substep.
  static void adjustTorques(CarController& car);
  // Anti-roll bar force on each wheel's suspension for this substep (after castRays, before the
  // wheel forces).
  static void antiRoll(CarController& car);
};

struct WheelModel {
  // Casts the four suspension rays; returns how many wheels touch the ground.
  static int castRays(CarController& car, btRigidBody& body);
  // Suspension and tyre forces of one substep of `h` seconds.
  static void applyForces(CarController& car, btRigidBody& body, float h);
};

}  // namespace zv
