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

// What a wheel reports, as the car stepped it last.
struct WheelState {
  WheelHit hit;
  float steerAngle = 0;   // degrees, positive to the right
  float omega = 0;        // rad/s, positive rolling forward
  float compression = 0;  // m, 0 fully extended
  float spin = 0;         // radians, for the wheel model
};

class WheelCollider : public Component {
 public:
  // Tuning (scene fields).
  float radius = 0.34f;             // m
  float wheelMass = 20;             // kg
  float suspensionDistance = 0.1f;  // m, maximum travel
  float spring = 28000;             // N/m
  float preload = 1800;             // N the spring already pushes with as it touches (its set height)
  float damper = 2800;              // N·s/m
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

  // State, published by the car after every physics substep.
  const WheelState& state() const { return state_; }
  const WheelHit& groundHit() const { return state_.hit; }
  bool isGrounded() const { return state_.hit.grounded; }
  float steerAngle() const { return state_.steerAngle; }  // degrees, positive to the right
  float rpm() const;                                      // revolutions per minute, positive rolling forward
  float angularVelocity() const { return state_.omega; }  // rad/s
  float compression() const { return state_.compression; }  // m, 0 fully extended
  float spinAngle() const { return state_.spin; }           // radians, for the wheel model
  // Wheel centre in the car's local frame (m), as the suspension places it now.
  Vec3 localCenter() const;

  void lateUpdate() override;  // places the wheel model

  static void describe(ClassBuilder<WheelCollider>& b);

 private:
  friend class CarController;  // the one writer of the state
  WheelState state_;
};

}  // namespace zv
