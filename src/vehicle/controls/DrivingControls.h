#pragma once
// The player's on-screen driving controls, on the controls canvas. The global control mode decides
// which parts show:
//   steering wheel  the wheel (dragged round by a finger) with the gas and brake pedals
//   buttons         left / right with gas and brake
//   tilt            the device's tilt steers (the gamepad's stick where there is no sensor), with
//                   gas and brake
// Keyboard (arrows or W A S D, space handbrake, N nitrous) and gamepad (left stick, right / left
// trigger, A handbrake, X nitrous) drive in every mode; for each input the strongest source wins.
// Pedals and arrow buttons are UI buttons held down (their pressed flag); the wheel takes a finger
// that starts on it and is not on a button. The wish goes to the car each frame in lateUpdate, after
// every other driver's update, so these controls win while they are shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "vehicle/DriveInput.h"

namespace zv {

class CarController;
class Registry;

class DrivingControls : public Component {
 public:
  static constexpr const char* kTiltHint = "Tilt the phone to steer";
  static constexpr const char* kNoSensorHint = "No tilt sensor: steer with the arrow keys or the stick";

  Ref<GameObject> car;            // the car to drive; empty: the player's car
  Ref<GameObject> steeringWheel;  // an Image, turned with the finger, else with the car's steering
  Ref<GameObject> leftButton, rightButton, gasButton, brakeButton, handbrakeButton;
  Ref<GameObject> tiltPanel;       // shown in tilt mode (a hint), optional
  float maxWheelAngle = 180;       // degrees of wheel turn for full lock
  float wheelReturnSpeed = 600;    // degrees per second back to centre once let go
  float steerSpeed = 4;            // 1/s: buttons and keys go from centre to full lock in 1 / this
  float keySteerNarrowSpeed = 70;  // km/h where buttons and keys ask for half the lock (KeySteering)
  float tiltSensitivity = 2.5f;    // full lock at 1 / this g sideways
  float tiltDeadZone = 0.05f;      // share of g ignored round level

  // What the controls asked for this frame (also sent to the car).
  const DriveInput& input() const { return input_; }
  float wheelAngle() const { return wheelAngle_; }       // degrees, positive clockwise
  float shownWheelAngle() const { return shownAngle_; }  // degrees: the car's steering once let go

  void lateUpdate() override;
  void onDisable() override;

  static void describe(ClassBuilder<DrivingControls>& b);

 private:
  CarController* targetCar() const;
  void showForMode(int mode);
  float wheelSteer();
  float rampedSteer(float wish, float kmh, float dt);

  DriveInput input_;
  Ref<CarController> lastCar_;  // the car driven last, let go of when the controls hide
  float wheelAngle_ = 0;        // degrees
  float shownAngle_ = 0;        // degrees, as drawn
  float grabAngle_ = 0;         // degrees: finger angle when the drag last moved
  int wheelTouch_ = -1;         // touch id holding the wheel
  float digitalSteer_ = 0;      // buttons / keys, ramped
};

void registerDrivingControlClasses(Registry& registry);

}  // namespace zv
