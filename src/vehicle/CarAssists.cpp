// Driving assists. Each one changes how the car drives when switched on; all are off-able per car and
// set together by the driving-behaviour presets.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "vehicle/CarParts.h"

namespace zv::carparts {

namespace {
constexpr float kWheelbaseFallback = 2.6f;  // m
constexpr float kAssistSpeed = 2;           // m/s: below it the yaw assists stay out of the way
constexpr float kAbsEase = 0.8f;            // share of the peak's brake a slipping wheel keeps
constexpr float kDriftAssistSpeed = 5;      // m/s: slower, a car turning on the spot is no slide

btVector3 bt(Vec3 v) {
  return {v.x, v.y, v.z};
}

float wrapDegrees(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}
}  // namespace

void stepAssists(CarRig& car, btRigidBody& body, const AssistContext& c) {
  auto& w = car.wheels;
  const AssistSettings& a = car.settings.assists;
  CarState& s = car.state;
  for (auto& wheel : w) wheel.gripScaleSide = 1;
  s.espBrake.fill(0);
  s.counterSteer = 0;
  Quat rot = c.rotation;
  Vec3 up = rot.rotate({0, 1, 0}), fwd = rot.rotate({0, 0, 1}), right = rot.rotate({1, 0, 0});
  float yaw = rot.yawDegrees();
  float turned = s.lastYawSet ? wrapDegrees(yaw - s.lastYaw) : 0;
  s.lastYaw = yaw;
  s.lastYawSet = true;
  if (c.sleeping || s.grounded < 2) return;

  Vec3 v{body.getLinearVelocity().x(), body.getLinearVelocity().y(), body.getLinearVelocity().z()};
  Vec3 av{body.getAngularVelocity().x(), body.getAngularVelocity().y(), body.getAngularVelocity().z()};
  float vLong = dot(v, fwd), vSide = dot(v, right);
  float yawRate = dot(av, up);  // rad/s, positive turning right
  float speed = v.length();
  if (speed < kAssistSpeed) return;

  float wheelbase = std::abs(w[0].attach.z - w[2].attach.z);
  if (wheelbase < 0.5f) wheelbase = kWheelbaseFallback;
  float steer = w[0].state.steerAngle * kDegToRad;
  float asked = vLong * std::tan(steer) / wheelbase;  // yaw rate the steering asks for, rad/s
  float frontSlip = 0.5f * (std::abs(w[0].state.hit.sidewaysSlip) + std::abs(w[1].state.hit.sidewaysSlip));
  float rearSlip = 0.5f * (std::abs(w[2].state.hit.sidewaysSlip) + std::abs(w[3].state.hit.sidewaysSlip));

  if (a.steeringHelper) {
    // The velocity turns with the car by a share of the heading change, so the car goes where it points.
    if (std::abs(turned) < 10) {
      float k = std::clamp(a.steerHelperLinear, 0.0f, 1.0f);
      Vec3 turnedV = Quat::axisAngle(up, turned * kDegToRad * k).rotate(v);
      body.setLinearVelocity(bt(turnedV));
    }
    // Yaw beyond what the steering asks for is damped.
    float excess = yawRate - asked;
    if (std::abs(yawRate) > std::abs(asked)) {
      float k = std::clamp(a.steerHelperAngular * c.dt * 10, 0.0f, 1.0f);
      av -= up * (excess * k);
      body.setAngularVelocity(bt(av));
    }
  }
  if (a.angularDragHelper) {
    // Yaw is damped the more, the faster the car goes (per second: strength × speed in m/s × 0.2).
    float k = std::clamp(a.angularDragHelperStrength * speed * 0.2f * c.dt, 0.0f, 0.5f);
    av -= up * (dot(av, up) * k);
    body.setAngularVelocity(bt(av));
  }
  if (a.tractionHelper && (rearSlip > frontSlip || std::abs(yawRate) > std::abs(asked))) {
    // While the car turns faster than it is steered, or the tail slides out, the front gives up grip
    // so it cannot wind the spin up further.
    float scale = std::clamp(1 - 2 * a.tractionHelperStrength * std::abs(yawRate), 0.4f, 1.0f);
    w[0].gripScaleSide = w[1].gripScaleSide = scale;
  }
  if (a.counterSteering && vLong > kAssistSpeed) {
    float slide = std::atan2(vSide, vLong) * kRadToDeg;  // positive: the car slides to its right
    s.counterSteer = std::clamp(slide * a.counterSteeringFactor, -car.settings.steering.maxAngle,
                                car.settings.steering.maxAngle);
  }
  if (a.driftAssist && vLong > kDriftAssistSpeed) {
    // Body slip (positive: the car points right of its way). Past the assist's angle the yaw that
    // widens the slide is taken back, a share each step growing with how far past it is, so a
    // keyboard player can hold a slide; a handbrake yank still gets through in part.
    float slip = std::atan2(-vSide, vLong) * kRadToDeg;
    float past = std::abs(slip) - a.driftAssistSlip;
    float widening = slip > 0 ? yawRate : -yawRate;  // rad/s turning the nose further out
    if (past > 0 && widening > 0) {
      float k = std::clamp(a.driftAssistStrength * (0.2f + past / 20.0f), 0.0f, 0.9f);
      av -= up * ((slip > 0 ? 1.0f : -1.0f) * widening * k);
      body.setAngularVelocity(bt(av));
    }
  }
  if (a.esp) {
    float brake = car.settings.brakes.torque * std::clamp(a.espStrength, 0.0f, 1.0f);
    bool turningRight = yawRate > 0;
    if (rearSlip > frontSlip + a.espThreshold)  // oversteer: brake the outer front wheel
      s.espBrake[turningRight ? 0 : 1] = brake;
    else if (frontSlip > rearSlip + a.espThreshold)  // understeer: brake the inner rear wheel
      s.espBrake[turningRight ? 3 : 2] = brake;
  }
}

void adjustTorques(CarRig& car, bool sleeping) {
  const AssistSettings& a = car.settings.assists;
  const CarState& s = car.state;
  for (size_t i = 0; i < 4; ++i) {
    WheelSim& w = car.wheels[i];
    const WheelHit& hit = w.state.hit;
    float foot = w.brakeBase;
    // Anti-lock: the foot brake is held to what the tyre can pass to the road at its grip peak, so
    // the wheel slows with the car near its best slip instead of locking and sliding on the curve's
    // lower tail; and a wheel already slipping past the threshold is eased further. Letting go of
    // the brake altogether would only lengthen the stop.
    if (a.abs && hit.grounded && w.brakeBase > 0) {
      const WheelCollider& tune = *car.tuning[i];
      FrictionCurve fc = tune.forwardFriction();
      float peak = fc.extremumValue * fc.stiffness * std::max(0.0f, car.settings.body.tyreGrip);
      float cap = hit.force * peak * tune.radius;
      if (hit.forwardSlip < -a.absThreshold) cap *= kAbsEase;
      foot = std::min(foot, cap);
    }
    w.brakeTorque = foot + s.espBrake[i] + w.handbrakeBase + w.holdBase;
    float drive = w.driveBase;
    // Traction control: a driven wheel that spins beyond the threshold gets less torque, the more so
    // the further beyond, so the tyre is held near its grip peak.
    float spin = s.gearRatio >= 0 ? hit.forwardSlip : -hit.forwardSlip;
    if (a.tcs && hit.grounded && drive * s.gearRatio > 0 && spin > a.tcsThreshold) {
      float over = std::clamp((spin - a.tcsThreshold) / std::max(0.01f, a.tcsThreshold), 0.0f, 1.0f);
      drive *= 1 - std::clamp(a.tcsStrength, 0.0f, 1.0f) * over;
    }
    w.driveTorque = sleeping ? 0 : drive;
  }
}

void antiRoll(CarRig& car) {
  auto& w = car.wheels;
  const AntiRollSettings& bars = car.settings.antiRoll;
  auto pressed = [&car](size_t i) {
    float travel = car.tuning[i]->suspensionDistance;
    return travel > 0 ? car.wheels[i].state.compression / travel : 0.0f;
  };
  // A bar is a spring between two wheels, so its force goes through the suspension: the more pressed
  // wheel is pressed harder into the road and the other one unloaded. The body rolls less, and the
  // axle with the stiffer bar takes more of the load transfer, so the bars shift grip front to rear.
  float front = (pressed(0) - pressed(1)) * bars.front;
  float rear = (pressed(2) - pressed(3)) * bars.rear;
  float pitch = 0.5f * (pressed(0) + pressed(1) - pressed(2) - pressed(3)) * bars.pitch;
  w[0].barForce = front + pitch * 0.5f;
  w[1].barForce = -front + pitch * 0.5f;
  w[2].barForce = rear - pitch * 0.5f;
  w[3].barForce = -rear - pitch * 0.5f;
}

}  // namespace zv::carparts
