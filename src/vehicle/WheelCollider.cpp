/*
 * Publishes a wheel's tuning as scene fields, packs its two sets of tyre numbers into friction
 * curves and back, and turns the state the car last stepped into wheel speed, wheel centre and
 * model pose. No forces are worked out here: CarController writes state_, and rpm(), localCenter()
 * and lateUpdate() only read it.
 */
#include "vehicle/WheelCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace zv {

void WheelCollider::describe(ClassBuilder<WheelCollider>& b) {
  b.field("radius", &WheelCollider::radius).min(0.05);
  b.field("wheelMass", &WheelCollider::wheelMass).min(0.1);
  b.field("suspensionDistance", &WheelCollider::suspensionDistance).min(0);
  b.field("spring", &WheelCollider::spring).min(0);
  b.field("preload", &WheelCollider::preload).min(0);
  b.field("damper", &WheelCollider::damper).min(0);
  b.field("camber", &WheelCollider::camber).range(-45, 45);
  // The same floor that FrictionCurve::evaluate() puts under the extremum slip before dividing by
  // it.
  b.field("forwardExtremumSlip", &WheelCollider::forwardExtremumSlip).min(0.001);
  b.field("forwardExtremumValue", &WheelCollider::forwardExtremumValue).min(0);
  b.field("forwardAsymptoteSlip", &WheelCollider::forwardAsymptoteSlip).min(0.001);
  b.field("forwardAsymptoteValue", &WheelCollider::forwardAsymptoteValue).min(0);
  b.field("forwardStiffness", &WheelCollider::forwardStiffness).min(0);
  b.field("sidewaysExtremumSlip", &WheelCollider::sidewaysExtremumSlip).min(0.001);
  b.field("sidewaysExtremumValue", &WheelCollider::sidewaysExtremumValue).min(0);
  b.field("sidewaysAsymptoteSlip", &WheelCollider::sidewaysAsymptoteSlip).min(0.001);
  b.field("sidewaysAsymptoteValue", &WheelCollider::sidewaysAsymptoteValue).min(0);
  b.field("sidewaysStiffness", &WheelCollider::sidewaysStiffness).min(0);
  b.field("visual", &WheelCollider::visual);
}

FrictionCurve WheelCollider::forwardFriction() const {
  // Filled by position, so the order must match FrictionCurve's members; all five are floats, and
  // a swap would still compile.
  return {forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue,
          forwardStiffness};
}

FrictionCurve WheelCollider::sidewaysFriction() const {
  return {sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue,
          sidewaysStiffness};
}

// Replaces all five values; to change one, start from the curve forwardFriction() returns.
void WheelCollider::setForwardFriction(const FrictionCurve& c) {
  forwardExtremumSlip = c.extremumSlip;
  forwardExtremumValue = c.extremumValue;
  forwardAsymptoteSlip = c.asymptoteSlip;
  forwardAsymptoteValue = c.asymptoteValue;
  forwardStiffness = c.stiffness;
}

void WheelCollider::setSidewaysFriction(const FrictionCurve& c) {
  sidewaysExtremumSlip = c.extremumSlip;
  sidewaysExtremumValue = c.extremumValue;
  sidewaysAsymptoteSlip = c.asymptoteSlip;
  sidewaysAsymptoteValue = c.asymptoteValue;
  sidewaysStiffness = c.stiffness;
}

float WheelCollider::rpm() const {
  return state_.omega * 60.0f / (2 * kPi);
}

// Compression is capped at the travel, so the centre never rises above the mount: with 0.1 m of
// travel, 0.03 m of compression puts it 0.07 m below, and 0.12 m puts it level.
Vec3 WheelCollider::localCenter() const {
  float travel = suspensionDistance > 0 ? suspensionDistance : 0;
  float extension = travel - std::min(state_.compression, travel);
  return object().localPosition() - Vec3{0, extension, 0};
}

void WheelCollider::lateUpdate() {
  GameObject* model = visual.get();
  if (!model) return;
  GameObject& self = object();
  GameObject* car = self.parent();
  Quat carRot = car ? car->rotation() : self.rotation();
  Vec3 up = carRot.rotate({0, 1, 0});
  float travel = suspensionDistance > 0 ? suspensionDistance : 0;
  float extension = travel - std::min(state_.compression, travel);
  // The top of the wheel leans in towards the car: left wheels roll one way, right wheels the other.
  bool left = self.localPosition().x < 0;
  float lean = (left ? -camber : camber) * kDegToRad;
  // Applied right to left: spin about the axle first, then lean, then steer. Spinning after the
  // lean would make a cambered wheel wobble. yaw() is given degrees, axisAngle() radians.
  Quat turn = Quat::yaw(state_.steerAngle) * Quat::axisAngle({0, 0, 1}, lean) *
              Quat::axisAngle({1, 0, 0}, state_.spin);
  model->setPosition(self.position() - up * extension);
  model->setRotation(carRot * turn);
}

}  // namespace zv
