// The wheel model: a ray-cast suspension (spring and damper along the car's up axis, with a hard stop
// at full travel) and a tyre whose forces are limited by its friction curves.
//
// Tyre forces are solved, not just looked up: each substep a wheel asks for the force that would stop
// its contact patch from slipping (sharing the car with the other grounded wheels, and knowing what
// gravity will add), and the friction curves cap that force. At speed the cap always binds, so the
// tyre follows its curves; near rest the cap does not, so a parked car stands still instead of
// trembling, and a braked car holds on a slope instead of creeping.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/CarParts.h"

namespace zv::carparts {

namespace {
constexpr float kMinSlipSpeed = 1.0f;    // m/s; slip ratios below this speed use it instead
constexpr float kStaticSpeed = 1.5f;     // m/s; below it tyres grip up to their peak at any slip
constexpr float kRayLift = 0.1f;         // m; rays start this far above the wheel top
constexpr float kBumpCorrection = 0.2f;  // share of a bottom-out pushed back per substep
constexpr float kPreloadTravel = 0.02f;  // m of compression over which a spring's preload comes in

btVector3 bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 vec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

btTransform carFrame(const WheelContext& c, const btRigidBody& body) {
  return body.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -bt(c.centerOfMass));
}

// Inverse of the car's effective mass at arm `r` along unit `d` (1/kg).
float inverseMassAlong(const btRigidBody& b, const btVector3& r, const btVector3& d) {
  btVector3 rd = r.cross(d);
  return b.getInvMass() + rd.dot(b.getInvInertiaTensorWorld() * rd);
}

float sq(float x) {
  return x * x;
}

float moveToward(float v, float target, float maxStep) {
  if (v < target) return std::min(v + maxStep, target);
  return std::max(v - maxStep, target);
}
}  // namespace

int castRays(CarRig& car, btRigidBody& body, const WheelContext& c) {
  btTransform t = carFrame(c, body);
  btVector3 up = t.getBasis() * btVector3(0, 1, 0);
  RayOptions options;
  options.layerMask = c.layerMask;
  options.ignore = c.self;
  // The four rays share one walk of the broadphase: gathered around them all, then each cast.
  std::array<Vec3, 4> from;
  std::array<float, 4> length;
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (size_t i = 0; i < 4; ++i) {
    const WheelCollider& tune = *car.tuning[i];
    float reach = std::max(0.0f, tune.suspensionDistance) + tune.radius;
    from[i] = vec(t * bt(car.wheels[i].attach) + up * kRayLift);
    length[i] = reach + kRayLift;
    for (Vec3 p : {from[i], from[i] - vec(up) * length[i]}) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  }
  if (c.near) c.physics.gatherNear(lo, hi, *c.near);
  int grounded = 0;
  for (size_t i = 0; i < 4; ++i) {
    const WheelCollider& tune = *car.tuning[i];
    WheelSim& w = car.wheels[i];
    float travel = std::max(0.0f, tune.suspensionDistance);
    float reach = travel + tune.radius;
    auto hit = c.near ? c.physics.raycast(*c.near, from[i], vec(-up), length[i], options)
                      : c.physics.raycast(from[i], vec(-up), length[i], options);
    if (!hit) {
      w.state.hit = WheelHit{};
      w.state.compression = 0;
      w.bottomOut = 0;
      w.groundBody = nullptr;
      continue;
    }
    float pressed = reach - (hit->distance - kRayLift);
    w.state.compression = std::clamp(pressed, 0.0f, travel);
    w.bottomOut = std::max(0.0f, pressed - travel);
    w.state.hit.grounded = true;
    w.state.hit.point = hit->point;
    w.state.hit.normal = hit->normal;
    w.state.hit.object = hit->object;
    w.groundBody = hit->body && !hit->body->isKinematic ? hit->body : nullptr;
    ++grounded;
  }
  return grounded;
}

void applyWheelForces(CarRig& car, btRigidBody& body, const WheelContext& c, float h) {
  btTransform t = carFrame(c, body);
  const btMatrix3x3& basis = t.getBasis();
  btVector3 up = basis * btVector3(0, 1, 0);
  btVector3 com = body.getCenterOfMassPosition();
  btVector3 g = bt(c.physics.gravity());
  float share = static_cast<float>(std::max(1, car.state.grounded));
  int bottomed = 0;
  for (const WheelSim& w : car.wheels) bottomed += w.bottomOut > 0;

  for (size_t i = 0; i < 4; ++i) {
    const WheelCollider& tune = *car.tuning[i];
    WheelSim& w = car.wheels[i];
    WheelState& st = w.state;
    WheelHit& hitNow = st.hit;
    float r = tune.radius;
    float inertia = 0.5f * tune.wheelMass * r * r;  // kg·m²
    float travel = std::max(0.0f, tune.suspensionDistance);
    float omegaPre = st.omega + w.driveTorque / inertia * h;
    if (!hitNow.grounded) {
      st.omega = moveToward(omegaPre, 0, (w.brakeTorque + 0.5f) * h / inertia);
      st.spin = std::fmod(st.spin + st.omega * h, 2 * kPi);
      continue;
    }
    btVector3 top = t * bt(w.attach);
    btVector3 center = top - up * (travel - st.compression);
    btVector3 arm = center - com;
    btVector3 v = body.getVelocityInLocalPoint(arm);
    // The tyre pushes the body at its roll centre, below the centre of mass: the lever that leans
    // the body in a bend and pitches it under the brakes and the throttle.
    const BodySettings& bodySettings = car.settings.body;
    btVector3 patch = bt(hitNow.point) + up * bodySettings.tyreForceHeight - com;
    btRigidBody* ground = w.groundBody ? w.groundBody->bulletBody() : nullptr;
    if (ground) v -= ground->getVelocityInLocalPoint(bt(hitNow.point) - ground->getCenterOfMassPosition());

    // Suspension: spring, damper and anti-roll bars, never pulling; past full travel a hard stop takes
    // the load.
    float compressing = -v.dot(up);  // m/s
    float preload = tune.preload * std::min(1.0f, st.compression / kPreloadTravel);
    float load =
        std::max(0.0f, preload + tune.spring * st.compression + tune.damper * compressing + w.barForce);
    if (w.bottomOut > 0) {
      float stop = std::max(0.0f, compressing + kBumpCorrection * w.bottomOut / h);
      load += stop / (inverseMassAlong(body, arm, up) * static_cast<float>(bottomed)) / h;
    }

    // Tyre directions on the ground plane.
    float steer = st.steerAngle * kDegToRad;
    btVector3 n = bt(hitNow.normal);
    btVector3 fwd = basis * btVector3(std::sin(steer), 0, std::cos(steer));
    btVector3 side = basis * btVector3(std::cos(steer), 0, -std::sin(steer));
    fwd = (fwd - n * fwd.dot(n)).safeNormalize();
    side = (side - n * side.dot(n)).safeNormalize();
    float vLong = v.dot(fwd), vSide = v.dot(side);
    float vGround = std::sqrt(vLong * vLong + vSide * vSide);
    float surface = omegaPre * r;
    float slipF = (surface - vLong) / std::max({std::abs(vLong), std::abs(surface), kMinSlipSpeed});
    float slipS = vSide / std::max(vGround, kMinSlipSpeed);

    FrictionCurve fc = tune.forwardFriction(), sc = tune.sidewaysFriction();
    float grip = std::max(0.0f, bodySettings.tyreGrip);
    fc.extremumValue *= grip;
    fc.asymptoteValue *= grip;
    sc.extremumValue *= grip;
    sc.asymptoteValue *= grip;
    float standing = std::clamp(1 - vGround / kStaticSpeed, 0.0f, 1.0f);
    float peakF = fc.extremumValue * fc.stiffness, peakS = sc.extremumValue * sc.stiffness;
    float capS = load * w.gripScaleSide * std::max(sc.evaluate(slipS), peakS * standing);

    // Forces that would stop the slip this substep.
    float kF = share * inverseMassAlong(body, patch, fwd), kS = share * inverseMassAlong(body, patch, side);
    float gF = g.dot(fwd), gS = g.dot(side);
    float wantS = -(vSide / h + gS) / kS;
    float brake = w.brakeTorque + bodySettings.rollingResistance * load * r;
    float lockedSlip = -vLong / std::max(std::abs(vLong), kMinSlipSpeed);
    float capLocked = load * std::max(fc.evaluate(lockedSlip), peakF * standing);
    float wantLocked = -(vLong / h + gF) / kF;
    bool locked = brake >= std::abs(omegaPre) * inertia / h + std::min(std::abs(wantLocked), capLocked) * r;
    float wantF, capF;
    if (locked) {
      wantF = wantLocked;
      capF = capLocked;
    } else {
      wantF = -((vLong - surface) / h + gF) / (kF + r * r / inertia);
      capF = load * std::max(fc.evaluate(slipF), peakF * standing);
    }
    float forceF, forceS;
    if (locked) {
      // A locked tyre slides: its force opposes the slide, as large as the sliding grip allows.
      float want = std::sqrt(wantF * wantF + wantS * wantS);
      float scale = want > capF ? capF / want : 1.0f;
      forceF = wantF * scale;
      forceS = wantS * std::min(scale, capS > 0 ? capS / std::max(std::abs(wantS), 1e-6f) : 0.0f);
    } else {
      forceF = std::clamp(wantF, -capF, capF);
      forceS = std::clamp(wantS, -capS, capS);
      // Friction ellipse: a tyre cannot give its whole grip both ways at once.
      float q = sq(forceF / std::max(1e-3f, load * peakF)) + sq(forceS / std::max(1e-3f, load * peakS));
      if (q > 1) {
        float scale = 1 / std::sqrt(q);
        forceF *= scale;
        forceS *= scale;
      }
    }
    if (locked) {
      st.omega = 0;
    } else {
      float omega = omegaPre - forceF * r * h / inertia;
      st.omega = moveToward(omega, 0, brake * h / inertia);
    }
    st.spin = std::fmod(st.spin + st.omega * h, 2 * kPi);
    hitNow.force = load;
    // The assists read the slip the tyre is left with, not the one the drive torque asked for
    // before the road answered: at a launch that is large for a wheel that barely turns, and the
    // traction control would starve a car that is not spinning at all.
    float after = st.omega * r;
    hitNow.forwardSlip =
        locked ? lockedSlip : (after - vLong) / std::max({std::abs(vLong), std::abs(after), kMinSlipSpeed});
    hitNow.sidewaysSlip = slipS;

    btVector3 force = up * load + fwd * forceF + side * forceS;
    body.applyForce(up * load, arm);
    body.applyForce(fwd * forceF + side * forceS, patch);
    if (ground) ground->applyForce(-force, bt(hitNow.point) - ground->getCenterOfMassPosition());
  }
}

}  // namespace zv::carparts
