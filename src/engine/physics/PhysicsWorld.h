#pragma once
// The physics system: one Bullet world for the engine, stepped in substeps inside every fixed step,
// then the events of that step delivered to the components of the objects involved, in this order:
//   1. contact begin   Component::onCollisionEnter, once per new touch between two objects
//   2. trigger enter   onTriggerEnter(other), the step a collider starts overlapping a trigger
//   3. trigger stay    onTriggerStay(other), every fixed step while it overlaps
//   4. trigger exit    onTriggerExit(other), the step it stops overlapping
// Each event goes to the components of the collider's own object and, if different, of the object of
// the body it belongs to; `other` is the object of the other collider (triggers are told apart by the
// name of their object). A collider that is hidden or removed while inside a trigger ends its overlap
// without an exit. Trigger and contact events need a body on at least one side. In a Contact, `normal`
// points from the other object towards the receiver and `relativeVelocity` is the receiver's velocity
// minus the other's at the point.
//
// Bodies never allocate or sync anything they do not need to on a step: static geometry keeps its
// bounding boxes (Bullet's per-step refresh of every box is switched off).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMatrix.h"

class btDiscreteDynamicsWorld;
struct btDbvtNode;

namespace zv {

class Engine;
class GameObject;
class Collider;
class RigidBody;
class Registry;
struct PhysicsImpl;

struct RayHit {
  float distance = 0;            // m from the origin
  Vec3 point;                    // world
  Vec3 normal;                   // world, unit
  GameObject* object = nullptr;  // the collider's object (valid until the end of the frame)
  Collider* collider = nullptr;
  RigidBody* body = nullptr;  // the body the collider belongs to, or nullptr for static geometry
};

// The broadphase's objects near one box of space, for rays cast inside it one after another with
// nothing moved in between (a car's four wheels in one substep): PhysicsWorld::gatherNear.
struct RayNeighbourhood {
  Vec3 lo, hi;  // m, world: the box the rays stay in
  uint64_t epoch = ~uint64_t{0};
  std::vector<const btDbvtNode*> leaves;  // in the order Bullet's own walk meets them
};

struct RayOptions {
  uint32_t layerMask = kAllLayers;  // layers the ray can hit
  bool hitTriggers = false;
  const RigidBody* ignore = nullptr;  // a body the ray passes through (a car's own wheels)
};

// Code that runs with the physics step (cars): before the step (after every fixedUpdate), before each
// substep, and after the last substep (before the events are delivered). Called in the order added.
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  virtual void beforePhysicsStep(float /*dt*/) {}
  virtual void physicsSubstep(float h) = 0;
  virtual void afterPhysicsStep(float /*dt*/) {}
};

class PhysicsWorld : public EngineSystem {
 public:
  // Reads assets/physics.json of the engine's assets folder, if present.
  explicit PhysicsWorld(Engine& engine);
  PhysicsWorld(Engine& engine, const PhysicsSettings& settings);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Closest hit along `direction` (need not be unit) within `maxDistance` metres.
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                uint32_t layerMask = kAllLayers) const;
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                const RayOptions& options) const;
  // One walk of the broadphase for several rays: gatherNear finds the objects whose boxes meet the
  // box lo..hi, and raycast with them tests only those, in the order the whole walk would, so its
  // answers are raycast's exactly. A ray that leaves the box, or a world stepped since the gather,
  // is cast as usual.
  void gatherNear(Vec3 lo, Vec3 hi, RayNeighbourhood& out) const;
  std::optional<RayHit> raycast(const RayNeighbourhood& near, Vec3 origin, Vec3 direction, float maxDistance,
                                const RayOptions& options) const;
  // The same ray answered by Bullet's own convex cast for boxes too: what the exact box test above
  // must agree with (tests and benchmarks compare the two).
  std::optional<RayHit> raycastWithBullet(Vec3 origin, Vec3 direction, float maxDistance,
                                          const RayOptions& options) const;

  LayerMatrix& layers();
  const LayerMatrix& layers() const;
  // Call after changing the matrix, so pairs already found are filtered again.
  void refreshLayers();
  int substeps() const;
  float substepSeconds() const;  // s
  Vec3 gravity() const;          // m/s²

  // True while the substeps run (forces added then act on the coming substep only).
  bool inSubstepLoop() const;

  // Below this world y a body has left the map (KillHeight), m.
  void setKillHeight(float y);
  void addStepListener(PhysicsStepListener* listener);
  void removeStepListener(PhysicsStepListener* listener);

  // Builds any bodies and colliders added since the last step now (tests, queries right after a spawn).
  void sync();
  btDiscreteDynamicsWorld& bullet();

  // EngineSystem
  void fixedStep(double dt) override;
  void teleported(GameObject& object) override;
  void sceneChanged() override;

  // Called by colliders and bodies as they are enabled and disabled.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(RigidBody& b);
  void removeBody(RigidBody& b);

 private:
  std::optional<RayHit> raycastImpl(Vec3 origin, Vec3 direction, float maxDistance, const RayOptions& options,
                                    bool exactBoxes) const;
  std::unique_ptr<PhysicsImpl> impl_;
};

void registerPhysicsClasses(Registry& registry);

}  // namespace zv
