// Driving assists. Each one changes how the car drives when switched on; all are off-able per car and
// set together by the driving-behaviour presets.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "vehicle/CarController.h"
#include "vehicle/CarInternals.h"

namespace zv {

namespace {
constexpr float kWheelbaseFallback = 2.6f;  // m
constexpr float kAssistSpeed = 2;           // m/s: below it the yaw assists stay out of the way

btVector3 bt(Vec3 v) {
  return {v.x, v.y, v.z};
}

float wrapDegrees(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}
}  // namespace

void CarAssists::step(CarController& car, btRigidBody& body, float dt) {
  auto& w = car.wheels_;
  for (auto* wheel : w) wheel->gripScaleSide_ = 1;
  car.espBrake_.fill(0);
  car.counterSteer_ = 0;
  GameObject& o = car.object();
  Quat rot = o.rotation();
  Vec3 up = rot.rotate({0, 1, 0}), fwd = rot.rotate({0, 0, 1}), right = rot.rotate({1, 0, 0});
  float yaw = rot.yawDegrees();
  float turned = car.lastYawSet_ ? wrapDegrees(yaw - car.lastYaw_) : 0;
  car.lastYaw_ = yaw;
  car.lastYawSet_ = true;
  if (car.sleeping || car.groundedCount_ < 2) return;

  Vec3 v{body.getLinearVelocity().x(), body.getLinearVelocity().y(), body.getLinearVelocity().z()};
  Vec3 av{body.getAngularVelocity().x(), body.getAngularVelocity().y(), body.getAngularVelocity().z()};
  float vLong = dot(v, fwd), vSide = dot(v, right);
  float yawRate = dot(av, up);  // rad/s, positive turning right
  float speed = v.length();
  if (speed < kAssistSpeed) return;

  float wheelbase = std::abs(car.attachLocal_[0].z - car.attachLocal_[2].z);
  if (wheelbase < 0.5f) wheelbase = kWheelbaseFallback;
  float steer = w[0]->steerAngle_ * kDegToRad;
  float asked = vLong * std::tan(steer) / wheelbase;  // yaw rate the steering asks for, rad/s
  float frontSlip = 0.5f * (std::abs(w[0]->hit_.sidewaysSlip) + std::abs(w[1]->hit_.sidewaysSlip));
  float rearSlip = 0.5f * (std::abs(w[2]->hit_.sidewaysSlip) + std::abs(w[3]->hit_.sidewaysSlip));

  if (car.useSteeringHelper) {
    // The velocity turns with the car by a share of the heading change, so the car goes where it points.
    if (std::abs(turned) < 10) {
      float k = std::clamp(car.steerHelperLinearVelStrength, 0.0f, 1.0f);
      Vec3 turnedV = Quat::axisAngle(up, turned * kDegToRad * k).rotate(v);
      body.setLinearVelocity(bt(turnedV));
    }
    // Yaw beyond what the steering asks for is damped.
    float excess = yawRate - asked;
    if (std::abs(yawRate) > std::abs(asked)) {
      float k = std::clamp(car.steerHelperAngularVelStrength * dt * 10, 0.0f, 1.0f);
      av -= up * (excess * k);
      body.setAngularVelocity(bt(av));
    }
  }
  if (car.useAngularDragHelper) {
    // Yaw is damped the more, the faster the car goes (per second: strength × speed in m/s × 0.2).
    float k = std::clamp(car.angularDragHelperStrength * speed * 0.2f * dt, 0.0f, 0.5f);
    av -= up * (dot(av, up) * k);
    body.setAngularVelocity(bt(av));
  }
  if (car.useTractionHelper && (rearSlip > frontSlip || std::abs(yawRate) > std::abs(asked))) {
    // While the car turns faster than it is steered, or the tail slides out, the front gives up grip
    // so it cannot wind the spin up further.
    float scale = std::clamp(1 - 2 * car.tractionHelperStrength * std::abs(yawRate), 0.4f, 1.0f);
    w[0]->gripScaleSide_ = w[1]->gripScaleSide_ = scale;
  }
  if (car.applyCounterSteering && vLong > kAssistSpeed) {
    float slide = std::atan2(vSide, vLong) * kRadToDeg;  // positive: the car slides to its right
    car.counterSteer_ = std::clamp(slide * car.counterSteeringFactor, -car.maxSteerAngle, car.maxSteerAngle);
  }
  if (car.useESP) {
    float brake = car.brakeTorque * std::clamp(car.espStrength, 0.0f, 1.0f);
    bool turningRight = yawRate > 0;
    if (rearSlip > frontSlip + car.espThreshold)  // oversteer: brake the outer front wheel
      car.espBrake_[turningRight ? 0 : 1] = brake;
    else if (frontSlip > rearSlip + car.espThreshold)  // understeer: brake the inner rear wheel
      car.espBrake_[turningRight ? 3 : 2] = brake;
  }
}

void CarAssists::adjustTorques(CarController& car) {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider& w = *car.wheels_[i];
    float foot = w.brakeBase_ + car.espBrake_[i];
    // Anti-lock: a wheel that starts to lock has its foot brake released for this substep.
    if (car.useABS && w.hit_.grounded && w.brakeBase_ > 0 && w.hit_.forwardSlip < -car.absThreshold) foot = 0;
    w.brakeTorque_ = foot + w.handbrakeBase_;
    float drive = w.driveBase_;
    // Traction control: a driven wheel that spins beyond the threshold gets less torque, the more so
    // the further beyond, so the tyre is held near its grip peak.
    float spin = car.gearRatioNow_ >= 0 ? w.hit_.forwardSlip : -w.hit_.forwardSlip;
    if (car.useTCS && w.hit_.grounded && drive * car.gearRatioNow_ > 0 && spin > car.tcsThreshold) {
      float over = std::clamp((spin - car.tcsThreshold) / std::max(0.01f, car.tcsThreshold), 0.0f, 1.0f);
      drive *= 1 - std::clamp(car.tcsStrength, 0.0f, 1.0f) * over;
    }
    w.driveTorque_ = car.sleeping ? 0 : drive;
  }
}

void CarAssists::antiRoll(CarController& car) {
  auto& w = car.wheels_;
  auto pressed = [](const WheelCollider& x) {
    return x.suspensionDistance > 0 ? x.compression_ / x.suspensionDistance : 0.0f;
  };
  // A bar is a spring between two wheels, so its force goes through the suspension: the more pressed
  // wheel is pressed harder into the road and the other one unloaded. The body rolls less, and the
  // axle with the stiffer bar takes more of the load transfer, so the bars shift grip front to rear.
  float front = (pressed(*w[0]) - pressed(*w[1])) * car.antiRollFrontHorizontal;
  float rear = (pressed(*w[2]) - pressed(*w[3])) * car.antiRollRearHorizontal;
  float pitch =
      0.5f * (pressed(*w[0]) + pressed(*w[1]) - pressed(*w[2]) - pressed(*w[3])) * car.antiRollVertical;
  w[0]->barForce_ = front + pitch * 0.5f;
  w[1]->barForce_ = -front + pitch * 0.5f;
  w[2]->barForce_ = rear - pitch * 0.5f;
  w[3]->barForce_ = -rear - pitch * 0.5f;
}

}  // namespace zv
