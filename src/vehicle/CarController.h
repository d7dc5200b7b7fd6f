#pragma once
// The car: one per car object, on a RigidBody, with four WheelColliders (front left, front right,
// rear left, rear right). It runs the engine, gearbox, brakes, steering and the driving assists, and
// steps the wheels in every physics substep.
//
// Settings (`settings`, see CarSettings.h) are what the car is; scene files fill them by the flat
// field names ("maxEngineTorque", "useABS", ...), and game code may change them at any time (a
// racer's torque every step).
//
// Inputs. `input` (throttle, brake, steer, handbrake, boost) is what the car drives with. Drivers
// (on-screen controls, keyboard, computer drivers, the script) hand their wish in through
// setDriverInput(); while `canControl` is set the car copies it into `input` every fixed step, and
// while it is clear driver input is ignored and `input` keeps what game code wrote (a finish sets
// input.brake = 1). Every input is clamped to its range when used.
//
// State (speed, rpm, gear, drifting, ...) is the car's own, refreshed after every physics step and
// readable through the accessors below.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "vehicle/CarParts.h"
#include "vehicle/CarSettings.h"
#include "vehicle/DriveInput.h"
#include "vehicle/DrivingPreset.h"
#include "vehicle/WheelCollider.h"

namespace zv {

class RigidBody;
struct DrivingPreset;

class CarController : public Component, public PhysicsStepListener {
 public:
  CarSettings settings;
  Ref<WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;

  // ---- Inputs --------------------------------------------------------------------------------------
  bool canControl = true;
  DriveInput input;       // throttle 0..1, brake 0..1, steer -1..1, handbrake 0..1, boost 0..1 (useNOS)
  bool sleeping = false;  // the car's driving is not simulated (no engine, no steering)

  // ---- State -----------------------------------------------------------------------------------------
  float speed() const { return state_.speed; }                // km/h, magnitude
  float forwardSpeed() const { return state_.forwardSpeed; }  // m/s, negative when rolling backwards
  float rpm() const { return state_.rpm; }
  int gear() const { return state_.gear; }  // -1 reverse, 0 neutral, 1..N forward
  bool engineRunning() const { return state_.engineRunning; }
  bool drifting() const { return state_.drifting; }
  bool reversing() const { return state_.reversing; }
  Indicator indicatorState() const { return static_cast<Indicator>(state_.indicator); }
  bool indicatorLightOn() const { return state_.indicatorLightOn; }  // blinking phase of the lamps
  float engineHeat() const { return state_.engineHeat; }             // °C
  float fuelTank() const { return state_.fuelTank; }                 // l
  float nos() const { return state_.nos; }                           // s of boost left
  bool boosting() const { return state_.boosting; }                  // nitrous is firing
  bool exhaustFlame() const { return state_.exhaustFlame; }          // a flame this step

  // ---- Operations ----------------------------------------------------------------------------------
  void startEngine();
  void stopEngine();
  void killEngine();  // stops at once, throttle cut
  void setIndicator(Indicator state);
  void gearShiftUp();
  void gearShiftDown();
  // Drivers' wish; taken each fixed step while canControl is set.
  void setDriverInput(const DriveInput& in) { driverInput_ = in; }
  const DriveInput& driverInput() const { return driverInput_; }
  // The automation script's held input: while set it wins over setDriverInput().
  void holdDriverInput(const std::optional<DriveInput>& in) { heldInput_ = in; }
  const std::optional<DriveInput>& heldDriverInput() const { return heldInput_; }
  // Holds the drifting flag up or down whatever the tyres do (at once); nullopt leaves it to the
  // physics.
  void holdDrifting(std::optional<bool> value);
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
  // The player's car: tagged "Player".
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
  void resolveWheels();
  bool checkTuning();
  DriveInput takeInput();
  carparts::CarRig rig() { return {settings, wheels_, state_, sim_}; }
  void publishWheels();

  RigidBody* body_ = nullptr;
  PhysicsWorld* physics_ = nullptr;
  std::array<WheelCollider*, 4> wheels_{};
  std::array<carparts::WheelSim, 4> sim_{};
  RayNeighbourhood rayNeighbourhood_;  // the wheels' rays share one walk of the broadphase
  carparts::CarState state_;
  DriveInput driverInput_;
  std::optional<DriveInput> heldInput_;
  std::optional<bool> driftHold_;
  // The drivetrain as the scene made it, kept when a preset first changes it, so a later preset
  // that names none of it gives the car its own back.
  std::optional<PresetDrivetrain> ownDrivetrain_;
  bool tuningOk_ = true;
};

}  // namespace zv
