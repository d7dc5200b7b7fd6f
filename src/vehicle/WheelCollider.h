#pragma once
// One wheel of a car: a ray-cast suspension and a tyre. The object it sits on marks the top of the
// suspension travel (the wheel centre when fully compressed); the ray goes down the car's up axis by
// `suspensionDistance` + `radius`. The CarController steps its four wheels; a WheelCollider alone does
// nothing.
//
// Slip, as reported in groundHit():
//   forward  (wheel surface speed - ground speed) / the larger of the two (and 1 m/s): 0 rolling,
//            -1 locked while moving, positive when spinning up
//   sideways ground speed across the wheel / ground speed (and 1 m/s): about the sine of the slip
//            angle, positive when the contact patch slides to the wheel's right
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "vehicle/FrictionCurve.h"

namespace zv {

class GameObject;
class RigidBody;

struct WheelHit {
  bool grounded = false;
  Vec3 point;            // world, m
  Vec3 normal{0, 1, 0};  // world, unit
  float force = 0;       // suspension load, N
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  GameObject* object = nullptr;  // what the wheel stands on (valid until the end of the frame)
};

class WheelCollider : public Component {
 public:
  // Tuning (scene fields).
  float radius = 0.34f;             // m
  float wheelMass = 20;             // kg
  float suspensionDistance = 0.1f;  // m, maximum travel
  float spring = 70000;             // N/m
  float damper = 4500;              // N·s/m
  float camber = 0;                 // degrees, positive tilts the top of the wheel in towards the car
  float forwardExtremumSlip = 0.2f, forwardExtremumValue = 1, forwardAsymptoteSlip = 0.8f,
        forwardAsymptoteValue = 0.75f, forwardStiffness = 1;
  float sidewaysExtremumSlip = 0.2f, sidewaysExtremumValue = 1, sidewaysAsymptoteSlip = 0.5f,
        sidewaysAsymptoteValue = 0.75f, sidewaysStiffness = 1;
  // The wheel model shown for this wheel; placed every frame for ride height, steer, camber and spin.
  Ref<GameObject> visual;

  FrictionCurve forwardFriction() const;
  FrictionCurve sidewaysFriction() const;
  void setForwardFriction(const FrictionCurve& c);
  void setSidewaysFriction(const FrictionCurve& c);

  // State, written by the car every physics substep.
  const WheelHit& groundHit() const { return hit_; }
  bool isGrounded() const { return hit_.grounded; }
  float steerAngle() const { return steerAngle_; }    // degrees, positive to the right
  float rpm() const;                                  // revolutions per minute, positive rolling forward
  float angularVelocity() const { return omega_; }    // rad/s
  float compression() const { return compression_; }  // m, 0 fully extended
  float spinAngle() const { return spin_; }           // radians, for the wheel model
  // Wheel centre in the car's local frame (m), as the suspension places it now.
  Vec3 localCenter() const;

  void lateUpdate() override;  // places the wheel model

  static void describe(ClassBuilder<WheelCollider>& b);

 private:
  friend class CarController;
  friend struct WheelModel;
  friend struct CarDrivetrain;
  friend struct CarAssists;
  WheelHit hit_;
  float steerAngle_ = 0;
  float omega_ = 0;
  float compression_ = 0;
  float lastCompression_ = 0;
  float spin_ = 0;
  float driveBase_ = 0;              // N·m from the engine this fixed step
  float brakeBase_ = 0;              // N·m from the foot brake this fixed step
  float handbrakeBase_ = 0;          // N·m from the handbrake this fixed step
  float driveTorque_ = 0;            // N·m, this substep, after the assists
  float brakeTorque_ = 0;            // N·m, this substep, after the assists
  float bottomOut_ = 0;              // m the suspension is pressed beyond its travel
  RigidBody* groundBody_ = nullptr;  // the body the wheel stands on, if it moves
  float gripScaleSide_ = 1;          // assists scale the sideways grip
  float barForce_ = 0;               // N the anti-roll bars add to the suspension load (negative lifts)
};

}  // namespace zv
