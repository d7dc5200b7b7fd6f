/*
 * Forwards motion calls to a Bullet body that the physics world builds and owns. Until that body
 * exists, velocity reads give zero, and velocity changes, forces and torques are dropped rather
 * than kept for later. Linear pushes all end in addForceAtPosition; outside the substep loop,
 * lasting forces and torques add up in the shared BodyState instead of going straight to Bullet.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"

namespace zv {

RigidBody::~RigidBody() = default;

void RigidBody::onEnable() {
  world_ = engine().system<PhysicsWorld>();
  if (world_) world_->addBody(*this);
}

void RigidBody::onDisable() {
  if (world_) world_->removeBody(*this);
  world_ = nullptr;
  object().clearDrawnMotion();
}

btRigidBody* RigidBody::bulletBody() const {
  return state_ ? state_->body.get() : nullptr;
}

Vec3 RigidBody::velocity() const {
  auto* b = bulletBody();
  return b ? fromBt(b->getLinearVelocity()) : Vec3{};
}

void RigidBody::setVelocity(Vec3 v) {
  if (auto* b = bulletBody()) {
    b->setLinearVelocity(toBt(v));
    // Bullet does not move a sleeping body, so without waking it the new velocity would have no
    // effect.
    b->activate();
  }
}

Vec3 RigidBody::angularVelocity() const {
  auto* b = bulletBody();
  return b ? fromBt(b->getAngularVelocity()) : Vec3{};
}

void RigidBody::setAngularVelocity(Vec3 w) {
  if (auto* b = bulletBody()) {
    b->setAngularVelocity(toBt(w));
    b->activate();
  }
}

Vec3 RigidBody::pointVelocity(Vec3 p) const {
  auto* b = bulletBody();
  if (!b) return {};
  // Despite its name, Bullet's call wants the offset from the centre of mass in world axes:
  // spinning at (0, 2, 0) rad/s, a point 1 m along x gains (0, 0, -2) m/s.
  return fromBt(b->getVelocityInLocalPoint(toBt(p) - b->getCenterOfMassPosition()));
}

Vec3 RigidBody::worldCenterOfMass() const {
  auto* b = bulletBody();
  return b ? fromBt(b->getCenterOfMassPosition()) : object().transformPoint(centerOfMass);
}

// Inside the substep loop (the car) a force acts on the coming substep only; from anywhere else it is
// kept and applied to every substep of the next fixed step, so it acts for a whole 0.02 s step.
static void push(RigidBody& rb, btRigidBody& b, BodyState& s, const btVector3& force, const btVector3& rel) {
  if (rb.world() && rb.world()->inSubstepLoop()) {
    b.applyForce(force, rel);
  } else {
    s.stepForce += force;
    // The summed force loses its point of application, so its turning effect is kept apart: 10 N
    // along y, 2 m out along x, adds 20 N·m about z.
    s.stepTorque += rel.cross(force);
  }
}

void RigidBody::addForce(Vec3 f, ForceMode mode) {
  addForceAtPosition(f, worldCenterOfMass(), mode);
}

void RigidBody::addRelativeForce(Vec3 f, ForceMode mode) {
  addForce(object().rotation().rotate(f), mode);
}

void RigidBody::addForceAtPosition(Vec3 f, Vec3 p, ForceMode mode) {
  auto* b = bulletBody();
  if (!b || isKinematic) return;
  b->activate();
  btVector3 rel = toBt(p) - b->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      push(*this, *b, *state_, toBt(f), rel);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass, so multiplying first cancels it: 3 m/s² on 1200 kg becomes 3600 N.
      push(*this, *b, *state_, toBt(f * mass), rel);
      break;
    case ForceMode::Impulse:
      b->applyImpulse(toBt(f), rel);
      break;
    case ForceMode::VelocityChange:
      b->applyImpulse(toBt(f * mass), rel);
      break;
  }
}

void RigidBody::addTorque(Vec3 t, ForceMode mode) {
  auto* b = bulletBody();
  if (!b || isKinematic) return;
  b->activate();
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
    b->applyTorqueImpulse(toBt(t));
  } else if (world_ && world_->inSubstepLoop()) {
    b->applyTorque(toBt(t));
  } else {
    state_->stepTorque += toBt(t);
  }
}

bool RigidBody::isSleeping() const {
  auto* b = bulletBody();
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::sleep() {
  if (auto* b = bulletBody()) {
    // Cleared first, so the body does not resume its old motion when woken.
    b->setLinearVelocity({0, 0, 0});
    b->setAngularVelocity({0, 0, 0});
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void RigidBody::wakeUp() {
  // Passing true wakes kinematic bodies too, which a plain activate() skips.
  if (auto* b = bulletBody()) b->activate(true);
}

}  // namespace zv
