#pragma once
// A moving body. Its shape is made of the non-trigger colliders on its object and below it; the body
// drives its object's world transform after every physics step. Moving the object by hand (or with
// Engine::teleport) moves the body and keeps its motion.
//
// Values can be changed at run time; the world picks the change up at the next fixed step.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

class btRigidBody;

namespace zv {

class PhysicsWorld;
struct BodyState;

enum class ForceMode {
  Force,           // N, over the step
  Impulse,         // N·s, at once
  Acceleration,    // m/s², over the step, mass ignored
  VelocityChange,  // m/s, at once, mass ignored
};

class RigidBody : public Component {
 public:
  ~RigidBody() override;

  // Heavier than this, the solver's impulses overflow into NaN positions.
  static constexpr double kMaxMass = 1e6;  // kg

  float mass = 1;             // kg
  float drag = 0;             // linear damping, 1/s
  float angularDrag = 0.05f;  // angular damping, 1/s
  bool useGravity = true;
  bool isKinematic = false;  // follows its object's transform; pushes others, is not pushed
  bool freezeRotation = false;
  bool continuousCollision = false;  // swept tests, so fast bodies do not pass through thin walls
  Vec3 centerOfMass;                 // m, local offset of the centre of mass from the object's origin

  // Motion. Velocities are world space, m/s and rad/s.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // Velocity of the body's material at a world point, m/s.
  Vec3 pointVelocity(Vec3 worldPoint) const;
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  // World position of the centre of mass, m.
  Vec3 worldCenterOfMass() const;

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // The Bullet body, or nullptr until the world has built it (first fixed step after enabling).
  btRigidBody* bulletBody() const;
  PhysicsWorld* world() const { return world_; }

  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<RigidBody>& b) {
    b.field("mass", &RigidBody::mass).range(0.001, kMaxMass);
    b.field("drag", &RigidBody::drag).min(0);
    b.field("angularDrag", &RigidBody::angularDrag).min(0);
    b.field("useGravity", &RigidBody::useGravity);
    b.field("isKinematic", &RigidBody::isKinematic);
    b.field("freezeRotation", &RigidBody::freezeRotation);
    b.field("continuousCollision", &RigidBody::continuousCollision);
    b.field("centerOfMass", &RigidBody::centerOfMass);
    b.check([](const RigidBody& r, std::string&) { return checkSolidScale(r.object()); });
  }

 private:
  friend class PhysicsWorld;
  friend struct PhysicsImpl;
  PhysicsWorld* world_ = nullptr;
  BodyState* state_ = nullptr;  // owned by the world
};

}  // namespace zv
