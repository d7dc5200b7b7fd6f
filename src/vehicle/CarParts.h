#pragma once
// The car's parts, each a set of steps over the car's state (not for game code). They read the
// settings and write only the state handed to them, so nothing outside the car writes its state.
//   drivetrain  once per fixed step: steering, gearbox, engine, heat and fuel, wheel torques, lamps
//   assists     once per fixed step: steering / traction / yaw helpers, counter-steer; per substep:
//               anti-lock, traction and stability control, anti-roll bars (through the suspension load)
//   wheels      per substep: suspension rays, spring and damper, tyre forces from the curves
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "vehicle/CarSettings.h"
#include "vehicle/DriveInput.h"
#include "vehicle/WheelCollider.h"

class btRigidBody;

namespace zv {

class PhysicsWorld;
class RigidBody;
struct RayNeighbourhood;

namespace carparts {

// What the car is doing: refreshed every step, read through CarController's accessors.
struct CarState {
  float speed = 0;         // km/h, magnitude
  float forwardSpeed = 0;  // m/s, negative rolling backwards
  float rpm = 0;           // rpm
  int gear = 1;            // -1 reverse, 0 neutral, 1..N forward
  bool engineRunning = true;
  bool drifting = false;  // rear right wheel's sideways slip beyond 0.25, in a real slide
  bool reversing = false;
  int indicator = 0;              // Indicator: 0 off, 1 left, 2 right
  bool indicatorLightOn = false;  // blinking phase of the indicator lamps
  float engineHeat = 20;          // °C
  float fuelTank = 60;            // l
  float nos = 5;                  // s of boost left
  bool boosting = false;          // nitrous is firing
  bool exhaustFlame = false;      // the exhaust shows a flame this step
  // Drivetrain.
  float steerAngle = 0;      // degrees, as steered (before counter-steer)
  float shiftTimer = 0;      // s left in a gear change
  float indicatorTimer = 0;  // s
  float turboPressure = 0;   // 0..1
  float engineTorque = 0;    // N·m at the crank this step
  float throttle = 0;        // 0..1, what the engine got this step
  float gearRatio = 0;       // engine rpm / wheel rpm, signed, final drive included
  // Assists.
  float counterSteer = 0;  // degrees added by counter-steering
  float lastYaw = 0;       // degrees, heading at the last step (steering helper)
  bool lastYawSet = false;
  std::array<float, 4> espBrake{};  // N·m the stability control adds per wheel
  int grounded = 0;                 // wheels on the ground
  bool holding = false;             // the hill hold has the car, until a pedal
  float stillFor = 0;               // s the car has stood off the pedals
};

// One wheel as the car steps it: what it reports (published to its WheelCollider) and the torques
// and loads the parts pass between them within a step.
struct WheelSim {
  WheelState state;
  Vec3 attach;                      // top of the suspension in the car's frame, m
  float driveBase = 0;              // N·m from the engine this fixed step
  float brakeBase = 0;              // N·m from the foot brake this fixed step
  float handbrakeBase = 0;          // N·m from the handbrake this fixed step
  float holdBase = 0;               // N·m from the hill hold this fixed step
  float driveTorque = 0;            // N·m, this substep, after the assists
  float brakeTorque = 0;            // N·m, this substep, after the assists
  float bottomOut = 0;              // m the suspension is pressed beyond its travel
  RigidBody* groundBody = nullptr;  // the body the wheel stands on, if it moves
  float gripScaleSide = 1;          // assists scale the sideways grip
  float barForce = 0;               // N the anti-roll bars add to the suspension load (negative lifts)
};

// Everything a part works on: the car's settings and wheels' tuning (read), its state (written).
struct CarRig {
  const CarSettings& settings;
  const std::array<WheelCollider*, 4>& tuning;
  CarState& state;
  std::array<WheelSim, 4>& wheels;
};

struct DrivetrainContext {
  DriveInput input;  // clamped
  bool automatic = true;
  bool canControl = true;
  bool sleeping = false;
  float dt = 0;  // s
};

void stepDrivetrain(CarRig& car, const DrivetrainContext& c);
// Engine torque at the crank for an rpm, before boost (share of the maximum torque per 1 of throttle).
float torqueCurve(const EngineSettings& engine, float rpm);

struct AssistContext {
  Quat rotation;  // the car's
  bool sleeping = false;
  float dt = 0;  // s
};
void stepAssists(CarRig& car, btRigidBody& body, const AssistContext& c);
// Wheel torques adjusted by the anti-lock, traction and stability controls for this substep.
void adjustTorques(CarRig& car, bool sleeping);
// Anti-roll bar force on each wheel's suspension for this substep (after castRays, before the forces).
void antiRoll(CarRig& car);

struct WheelContext {
  PhysicsWorld& physics;
  uint32_t layerMask;
  const RigidBody* self;
  Vec3 centerOfMass;                 // the body's, in its own frame, m
  RayNeighbourhood* near = nullptr;  // kept by the car for its rays' shared walk, or none
};
// Casts the four suspension rays; returns how many wheels touch the ground.
int castRays(CarRig& car, btRigidBody& body, const WheelContext& c);
// Suspension and tyre forces of one substep of `h` seconds.
void applyWheelForces(CarRig& car, btRigidBody& body, const WheelContext& c, float h);

}  // namespace carparts
}  // namespace zv
