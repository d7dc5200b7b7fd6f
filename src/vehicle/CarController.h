#pragma once
// The car: one per car object, on a RigidBody, with four WheelColliders (front left, front right,
// rear left, rear right). It runs the engine, gearbox, brakes, steering and the driving assists, and
// steps the wheels in every physics substep.
//
// Inputs. `fuelInput` (throttle), `brakeInput`, `steerInput` and `handbrakeInput` are what the car
// drives with. Drivers (on-screen controls, keyboard, computer drivers, the script) hand their wish in
// through setDriverInput(); while `canControl` is set the car copies it into those fields every fixed
// step, and while it is clear driver input is ignored and the fields keep what game code wrote (a
// finish sets brakeInput = 1). Every input is clamped to its range when used.
//
// State (speed, rpm, gear, drifting, ...) is refreshed after every physics step and readable as fields.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "vehicle/DriveInput.h"
#include "vehicle/WheelCollider.h"

namespace zv {

class RigidBody;
struct DrivingPreset;

class CarController : public Component, public PhysicsStepListener {
 public:
  // ---- Inputs --------------------------------------------------------------------------------------
  bool canControl = true;
  float fuelInput = 0;       // throttle, 0..1
  float brakeInput = 0;      // 0..1
  float steerInput = 0;      // -1 left .. 1 right
  float handbrakeInput = 0;  // 0..1
  float boostInput = 0;      // 0..1, nitrous (only with useNOS)
  bool sleeping = false;     // the car's driving is not simulated (no engine, no steering)

  // ---- Wheels --------------------------------------------------------------------------------------
  Ref<WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
  int driveWheels = 1;  // 0 front, 1 rear, 2 all

  // ---- Engine and gearbox --------------------------------------------------------------------------
  bool engineRunning = true;
  float maxEngineTorque = 260;  // N·m
  float minEngineRPM = 800;     // rpm, idle
  float maxEngineRPM = 7000;    // rpm
  float engineInertia = 0.3f;   // kg·m², engine and flywheel
  bool useRevLimiter = true;
  std::vector<float> gearRatios{2.66f, 1.78f, 1.3f, 1.0f, 0.8f, 0.67f};
  float reverseGearRatio = 3.3f;
  float finalDriveRatio = 3.2f;
  float gearShiftUpRPM = 6300;             // rpm, automatic gearbox
  float gearShiftDownRPM = 3000;           // rpm, automatic gearbox
  float gearShiftTime = 0.2f;              // s, no drive while shifting
  bool useClutchMarginAtFirstGear = true;  // first gear slips its clutch so the engine can rev to launch
  float maxSpeed = 240;                    // km/h
  float brakeTorque = 2000;                // N·m per wheel
  float handbrakeTorque = 5000;            // N·m per rear wheel
  float downForce = 25;                    // N per m/s of forward speed
  bool useEngineHeat = false;
  float engineHeatRate = 1;                // °C/s at full rpm
  float engineCoolRate = 0.5f;             // °C/s
  float engineCoolingWaterThreshold = 60;  // °C; above it the water cools the engine
  bool useFuelConsumption = false;
  float fuelTankCapacity = 60;       // l
  float fuelTank = 60;               // l
  float fuelConsumptionRate = 0.1f;  // l/s at full throttle and full rpm

  // ---- Boost and effects ---------------------------------------------------------------------------
  bool useNOS = false;
  float nosTorqueMultiplier = 1.6f;  // engine torque times this while boosting
  float nosCapacity = 5;             // s of full boost
  float nos = 5;                     // s left
  bool useTurbo = false;
  float turboBoost = 0.25f;  // extra torque share at full turbo pressure
  bool useExhaustFlame = false;

  // ---- Steering ------------------------------------------------------------------------------------
  float maxSteerAngle = 40;                // degrees, at rest
  float highSpeedSteerAngle = 10;          // degrees
  float highSpeedSteerAngleAtSpeed = 120;  // km/h where the high-speed angle is reached
  float steerSensitivity = 4;              // full steering travels in 1 / this seconds

  // ---- Assists (each changes the driving when on) --------------------------------------------------
  bool useSteeringHelper = true;
  float steerHelperLinearVelStrength = 0.1f;   // 0..1, turns the velocity towards the heading
  float steerHelperAngularVelStrength = 0.1f;  // 0..1, damps yaw the steering did not ask for
  bool useTractionHelper = true;
  float tractionHelperStrength = 0.1f;  // 0..1, front grip given up while the car yaws fast
  bool useAngularDragHelper = false;
  float angularDragHelperStrength = 0.1f;  // 0..1, more yaw damping with speed
  bool useABS = false;
  float absThreshold = 0.35f;  // forward slip below -this releases the brake
  bool useTCS = true;
  float tcsThreshold = 0.15f;  // forward slip above this cuts drive torque
  float tcsStrength = 1;       // 0..1
  bool useESP = false;
  float espThreshold = 0.3f;  // rad of slip-angle difference front / rear
  float espStrength = 0.5f;   // 0..1 of brake torque
  bool applyCounterSteering = false;
  float counterSteeringFactor = 0.5f;  // share of the rear slip angle steered against
  // Anti-roll, N at a full travel difference: left / right on each axle, and front / rear (pitch).
  float antiRollFrontHorizontal = 1000;
  float antiRollRearHorizontal = 1000;
  float antiRollVertical = 0;

  // ---- State (read-only for game code) -------------------------------------------------------------
  float speed = 0;                // km/h, magnitude
  float rpm = 0;                  // rpm
  int gear = 1;                   // -1 reverse, 0 neutral, 1..N forward
  bool drifting = false;          // rear right wheel's sideways slip beyond 0.25
  int indicator = 0;              // Indicator: 0 off, 1 left, 2 right
  bool indicatorLightOn = false;  // blinking phase of the indicator lamps
  float engineHeat = 20;          // °C
  bool boosting = false;          // nitrous is firing
  bool exhaustFlame = false;      // the exhaust shows a flame this step
  bool reversing = false;

  // ---- Operations ----------------------------------------------------------------------------------
  void startEngine();
  void stopEngine();
  void killEngine();  // stops at once, throttle cut
  void setIndicator(Indicator state);
  Indicator indicatorState() const { return static_cast<Indicator>(indicator); }
  void gearShiftUp();
  void gearShiftDown();
  // Drivers' wish; taken each fixed step while canControl is set.
  void setDriverInput(const DriveInput& input) { driverInput_ = input; }
  const DriveInput& driverInput() const { return driverInput_; }
  // The automation script's held input: while set it wins over setDriverInput().
  void holdDriverInput(const std::optional<DriveInput>& input) { heldInput_ = input; }
  const std::optional<DriveInput>& heldDriverInput() const { return heldInput_; }
  // Holds the drifting flag up or down whatever the tyres do; nullopt leaves it to the physics.
  void holdDrifting(std::optional<bool> value) { driftHold_ = value; }
  const std::optional<bool>& heldDrifting() const { return driftHold_; }
  void applyPreset(const DrivingPreset& preset);

  // Steering angle of the front-left wheel, degrees, positive to the right.
  float frontLeftSteerAngle() const;
  float rearRightSidewaysSlip() const;
  // The four wheels in WheelPosition order; never null once the car has woken (missing wheels are
  // made with default placement and logged).
  std::array<WheelCollider*, 4> wheels();
  WheelCollider* wheel(WheelPosition p) { return wheels()[static_cast<size_t>(p)]; }
  RigidBody* rigidBody() const { return body_; }
  // Forward speed, m/s, negative when rolling backwards.
  float forwardSpeed() const { return forwardSpeed_; }
  // The player's car: named "Player(Drift)" or tagged "Player".
  bool isPlayerCar() const;

  // Component
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  // PhysicsStepListener
  void beforePhysicsStep(float dt) override;
  void physicsSubstep(float h) override;
  void afterPhysicsStep(float dt) override;

  static void describe(ClassBuilder<CarController>& b);

 private:
  friend struct CarDrivetrain;
  friend struct CarAssists;
  friend struct WheelModel;
  void resolveWheels();
  bool checkTuning();
  float currentMaxSteer() const;  // degrees at the present speed

  RigidBody* body_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  std::array<WheelCollider*, 4> wheels_{};
  DriveInput driverInput_;
  std::optional<DriveInput> heldInput_;
  std::optional<bool> driftHold_;
  bool tuningOk_ = true;
  // Drivetrain state.
  float steerAngle_ = 0;                                     // degrees, as steered (before counter-steer)
  float forwardSpeed_ = 0;                                   // m/s
  float shiftTimer_ = 0;                                     // s left in a gear change
  float indicatorTimer_ = 0;                                 // s
  float turboPressure_ = 0;                                  // 0..1
  float engineTorqueNow_ = 0;                                // N·m at the crank this step
  float brakeNow_ = 0, handbrakeNow_ = 0, throttleNow_ = 0;  // clamped inputs this step
  float gearRatioNow_ = 0;  // wheel turns per engine turn inverse: engine rpm / wheel rpm, signed
  float counterSteer_ = 0;  // degrees added by counter-steering
  float lastYaw_ = 0;       // degrees, heading at the last step (steering helper)
  bool lastYawSet_ = false;
  std::array<Vec3, 4> attachLocal_{};  // wheel tops in the car's frame, m
  std::array<float, 4> espBrake_{};    // N·m the stability control adds per wheel
  int groundedCount_ = 0;
};

}  // namespace zv
