#pragma once
// Inside of the physics layer (not for game code): the Bullet world, the records behind colliders and
// bodies, and the pair state that events are made from.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"

namespace zv {

class Engine;
class Collider;
class RigidBody;
class GameObject;
class PhysicsStepListener;
struct BodyState;

// The user pointer of every Bullet object the layer makes.
struct PhysicsProxy {
  Collider* collider = nullptr;  // a standalone collider (static or trigger); nullptr for a body
  RigidBody* body = nullptr;     // the body it is, or rides on
  GameObject* object = nullptr;  // the collider's object, or the body's
  uint32_t id = 0;               // order of creation: stable pair keys
  int layer = 0;
  bool trigger = false;
  bool riding = false;              // a trigger that follows a body
  bool placed = false;              // the world has made what this collider needs (or found it unusable)
  BodyState* ownerState = nullptr;  // the body a collider was placed on (compound child or rider)
};

struct BodyState {
  RigidBody* owner = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  PhysicsProxy proxy;
  std::vector<Collider*> children;  // index = compound child index
  bool inWorld = false;
  bool massDirty = true;  // children changed: mass properties to compute again
  // Settings as last applied, to notice changes made at run time.
  float mass = -1, drag = -1, angularDrag = -1;
  bool useGravity = true, isKinematic = false, freezeRotation = false, ccd = false;
  Vec3 com;
  // The object's world transform as the world last wrote it (read back), to notice moves by hand.
  Vec3 writtenPos;
  Quat writtenRot;
  // Forces added outside the substeps, applied to each substep of the coming fixed step.
  btVector3 stepForce{0, 0, 0}, stepTorque{0, 0, 0};
  // Kinematic bodies move in even parts over the substeps.
  btTransform kinematicFrom, kinematicTo;
  // Where the body was at its first step, and whether it is below the kill height (KillHeight.cpp).
  Vec3 spawnPos;
  Quat spawnRot;
  bool spawnKnown = false;
  bool fell = false;
};

// One touching (or overlapping) pair seen in a step.
struct PairState {
  uint64_t key = 0;
  uint32_t seq = 0;  // order seen, so the first sighting in a step wins
  PhysicsProxy* a = nullptr;
  PhysicsProxy* b = nullptr;
  Collider* colliderA = nullptr;  // the collider of each side (a compound's child)
  Collider* colliderB = nullptr;
  bool trigger = false;
  Contact contactA;  // as side a sees it
};

struct LayerFilter : btOverlapFilterCallback {
  const LayerMatrix* layers = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct PhysicsImpl {
  explicit PhysicsImpl(Engine& e, const PhysicsSettings& s);
  ~PhysicsImpl();

  Engine& engine;
  PhysicsSettings settings;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerFilter filter;

  std::vector<Collider*> colliders;  // enabled, in order of enabling
  std::vector<std::unique_ptr<BodyState>> bodies;
  std::vector<PhysicsStepListener*> listeners;
  std::vector<PhysicsProxy*> riding;  // triggers that follow a body
  bool dirty = false;
  float killHeight = -100;  // m, world y (KillHeight)
  uint32_t nextId = 1;
  uint32_t seq = 0;
  bool inSubsteps = false;
  // Counts the times the broadphase may have changed: gathered neighbourhoods of an older count are
  // not used.
  uint64_t epoch = 0;

  std::vector<PairState> previous, current;  // sorted by key after each step
  struct Event {
    enum class Kind { Contact, Enter, Stay, Exit } kind;
    GameObject* receiver;
    GameObject* other;
    Contact contact;
  };
  std::vector<Event> events;

  // Steps (PhysicsWorld.cpp).
  void sync();
  void syncBody(BodyState& s);
  void rebuildMass(BodyState& s);
  void attachCollider(Collider& c, BodyState* owner);
  void detachCollider(Collider& c);
  void placeStandalone(Collider& c);
  void addStatic(btCollisionObject& o);
  void removeStatic(btCollisionObject& o);
  BodyState* ownerOf(const Collider& c);
  static BodyState* stateOf(const RigidBody& rb);
  void writeBack();
  // Events (PhysicsEvents.cpp).
  void collectPairs();
  void makeEvents();
  void deliver();
  void forget(const PhysicsProxy* proxy, const Collider* collider);
  // Bodies below the kill height (KillHeight.cpp).
  void checkFalls();
};

// Conversions.
inline btVector3 toBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
// World scale of an object: its own scale times its parents' (rotation of parents ignored).
Vec3 worldScale(const GameObject& o);
btTransform worldTransform(const GameObject& o);

}  // namespace zv
