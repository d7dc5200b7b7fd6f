/*
 * Keeps a Bullet world in step with the game's objects and runs its fixed step. Adding or removing
 * a component only updates records and sets a dirty flag; the next sync builds shapes, picks the
 * body each collider belongs to and applies changed settings. A fixed step then syncs, runs the
 * substeps while collecting touching pairs, writes poses back to the objects and delivers events,
 * in that order. Code that changes what the broadphase holds also raises the epoch, so ray
 * neighbourhoods gathered earlier are no longer used.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KillHeight.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/RigidBody.h"

namespace zv {

Vec3 worldScale(const GameObject& o) {
  Vec3 s = o.localScale();
  for (GameObject* p = o.parent(); p; p = p->parent()) {
    Vec3 ps = p->localScale();
    // Scales multiply axis by axis: (2, 1, 1) under a parent of (3, 2, 1) gives (6, 2, 1).
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

// Carries no scale, since a btTransform here is only rotation and position. Scale goes into the
// shape and its centre offset instead.
btTransform worldTransform(const GameObject& o) {
  return btTransform(toBt(o.rotation()), toBt(o.position()));
}

namespace {
// Offset of a collider's shape from its object's origin, in the object's frame (m).
btTransform centerOffset(const Collider& c, Vec3 scale) {
  // Only scaled here, not rotated: the object's rotation comes in when this is multiplied onto its
  // world transform. A centre of x = 1 under scale 2 lies 2 m out.
  Vec3 o{c.center.x * scale.x, c.center.y * scale.y, c.center.z * scale.z};
  return btTransform(btQuaternion::getIdentity(), toBt(o));
}
// Bullet takes a body's origin as its centre of mass, so a body's pose is the object's pose times
// this offset, and writeBack multiplies by the inverse to get the object's pose again.
btTransform comOffset(const RigidBody& rb) {
  return btTransform(btQuaternion::getIdentity(), toBt(rb.centerOfMass));
}
// An object counts as its own descendant, so a teleported root is matched along with everything
// below it.
bool isDescendant(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}
// Bullet damps as v *= (1 - d)^t; drag is a rate (1/s): v *= exp(-drag t).
float bulletDamping(float drag) {
  // Over one second Bullet keeps 1 - d of the speed, so d = 1 - exp(-drag) matches the rate: drag
  // 0 gives 0, drag 1 about 0.632. Negative drag counts as 0.
  return 1.0f - std::exp(-std::max(0.0f, drag));
}
}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
  auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
  auto* pa = static_cast<PhysicsProxy*>(oa->getUserPointer());
  auto* pb = static_cast<PhysicsProxy*>(ob->getUserPointer());
  if (!pa || !pb) return true;
  // A trigger that rides no body has no body here either, so it does not pair with static geometry
  // or with other such triggers.
  if (!pa->body && !pb->body) return false;            // static geometry never meets static geometry
  if (pa->body && pa->body == pb->body) return false;  // a body and the triggers riding it
  return layers->collide(pa->layer, pb->layer);
}

PhysicsImpl::PhysicsImpl(Engine& e, const PhysicsSettings& s) : engine(e), settings(s) {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Static geometry does not move; only active objects refresh their bounding boxes each step.
  world.setForceUpdateAllAabbs(false);
  // The filter reads the live matrix, so edits through layers() count for new pairs at once; pairs
  // already cached wait for refreshLayers.
  filter.layers = &settings.layers;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Penetration is resolved by moving, not by speeding bodies apart, so landings do not pop back up.
  world.getSolverInfo().m_splitImpulse = true;
  // Bullet counts overlap as a negative distance, so a threshold of 0 gives every overlapping
  // contact the split impulse, not just the deep ones.
  world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  previous.reserve(256);
  current.reserve(256);
  events.reserve(256);
}

// Bodies and colliders leave while the world still exists: the body records are destroyed before
// the world member, which would otherwise be left holding pointers to dead objects.
PhysicsImpl::~PhysicsImpl() {
  for (auto* c : colliders) detachCollider(*c);
  for (auto& s : bodies)
    if (s->inWorld) world.removeRigidBody(s->body.get());
}

PhysicsWorld::PhysicsWorld(Engine& engine) {
  PhysicsSettings settings;
  if (!engine.assetsDir().empty())
    loadPhysicsSettings(engine.assetsDir() + "/physics.json", settings, engine.log());
  impl_ = std::make_unique<PhysicsImpl>(engine, settings);
}

PhysicsWorld::PhysicsWorld(Engine& engine, const PhysicsSettings& settings)
    : impl_(std::make_unique<PhysicsImpl>(engine, settings)) {}

// Runs before impl_ is destroyed, while its lists can still be read, so components that outlive
// the world find a null world_.
PhysicsWorld::~PhysicsWorld() {
  for (auto* c : impl_->colliders) c->world_ = nullptr;
  for (auto& s : impl_->bodies) s->owner->world_ = nullptr;
}

LayerMatrix& PhysicsWorld::layers() {
  return impl_->settings.layers;
}
const LayerMatrix& PhysicsWorld::layers() const {
  return impl_->settings.layers;
}
int PhysicsWorld::substeps() const {
  return impl_->settings.substeps;
}
float PhysicsWorld::substepSeconds() const {
  // Uses the engine's fixed delta, whereas fixedStep divides the dt it is given; the two agree
  // only when that dt is kFixedDelta.
  return static_cast<float>(Time::kFixedDelta) / static_cast<float>(impl_->settings.substeps);
}
Vec3 PhysicsWorld::gravity() const {
  return fromBt(impl_->world.getGravity());
}
bool PhysicsWorld::inSubstepLoop() const {
  return impl_->inSubsteps;
}
btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
  return impl_->world;
}
void PhysicsWorld::sync() {
  impl_->sync();
}

// The filter is asked when a pair is made, not while it lasts. After a change of layer or matrix
// the cached pairs are dropped, so that they must pass the filter again.
void PhysicsWorld::refreshLayers() {
  auto& I = *impl_;
  auto refresh = [&](btCollisionObject* o, PhysicsProxy& p) {
    p.layer = p.object->layer();
    if (o->getBroadphaseHandle())
      I.world.getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &I.dispatcher);
  };
  // Colliders merged into a body have no standalone object; they go by the layer of the body's
  // object, refreshed in the next loop.
  for (auto* c : I.colliders)
    if (c->standalone_) refresh(c->standalone_.get(), *c->proxy_);
  for (auto& s : I.bodies)
    if (s->inWorld) refresh(s->body.get(), s->proxy);
}

void PhysicsWorld::addStepListener(PhysicsStepListener* l) {
  if (std::find(impl_->listeners.begin(), impl_->listeners.end(), l) == impl_->listeners.end())
    impl_->listeners.push_back(l);
}

void PhysicsWorld::removeStepListener(PhysicsStepListener* l) {
  // Nulled, not erased: the list may be being walked; the step compacts it.
  for (auto& x : impl_->listeners)
    if (x == l) x = nullptr;
}

// Makes only the record. With placed still false, the next sync builds the shape and finds the
// owner. Ids come from the same counter as those of bodies, so the two never share one.
void PhysicsWorld::addCollider(Collider& c) {
  auto& I = *impl_;
  c.proxy_ = std::make_unique<PhysicsProxy>();
  c.proxy_->collider = &c;
  c.proxy_->object = &c.object();
  c.proxy_->id = I.nextId++;
  I.colliders.push_back(&c);
  I.dirty = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
  auto& I = *impl_;
  // Must come before the proxy is reset: detaching reads the proxy and makes the pair state forget
  // its address.
  I.detachCollider(c);
  I.colliders.erase(std::remove(I.colliders.begin(), I.colliders.end(), &c), I.colliders.end());
  c.proxy_.reset();
  I.dirty = true;
}

void PhysicsWorld::addBody(RigidBody& b) {
  auto& I = *impl_;
  auto s = std::make_unique<BodyState>();
  s->owner = &b;
  s->compound = std::make_unique<btCompoundShape>(true, 4);
  s->proxy.body = &b;
  s->proxy.object = &b.object();
  s->proxy.id = I.nextId++;
  // The state lives on the heap behind a unique_ptr, so this pointer stays good when the list of
  // bodies grows or shrinks.
  b.state_ = s.get();
  I.bodies.push_back(std::move(s));
  I.dirty = true;
}

void PhysicsWorld::removeBody(RigidBody& b) {
  auto& I = *impl_;
  BodyState* s = b.state_;
  if (!s) return;
  ++I.epoch;
  // Detaching leaves the colliders list itself alone, so it can be called inside this walk. The
  // colliders stay registered, and the next sync gives them to a body further up or makes them
  // standalone.
  for (auto* c : I.colliders)
    if (c->proxy_ && c->proxy_->ownerState == s) I.detachCollider(*c);
  if (s->inWorld) I.world.removeRigidBody(s->body.get());
  // Pairs point at the proxy inside the state, so they must be forgotten before the state is
  // erased.
  I.forget(&s->proxy, nullptr);
  b.state_ = nullptr;
  I.bodies.erase(std::remove_if(I.bodies.begin(), I.bodies.end(), [&](auto& p) { return p.get() == s; }),
                 I.bodies.end());
  I.dirty = true;
}

// Undoes attachCollider and leaves the collider unplaced, ready to be attached again. It may be
// called on a collider that was never placed.
void PhysicsImpl::detachCollider(Collider& c) {
  if (!c.proxy_) return;
  ++epoch;
  PhysicsProxy& p = *c.proxy_;
  // A riding trigger has an owner too, but also a standalone object; only a collider without one
  // is a compound child.
  if (BodyState* s = p.ownerState; s && !c.standalone_) {
    auto it = std::find(s->children.begin(), s->children.end(), &c);
    if (it != s->children.end()) {
      // Bullet moves the last child into the freed slot; the list mirrors it.
      size_t i = static_cast<size_t>(it - s->children.begin());
      s->compound->removeChildShapeByIndex(static_cast<int>(i));
      // With children A, B, C, removing A leaves C, B in both lists. Ray hits look colliders up by
      // child index, so the orders must agree.
      s->children[i] = s->children.back();
      s->children.pop_back();
      s->massDirty = true;
    }
  }
  if (c.standalone_) {
    if (p.riding)
      world.removeCollisionObject(c.standalone_.get());
    else
      removeStatic(*c.standalone_);
    riding.erase(std::remove(riding.begin(), riding.end(), &p), riding.end());
    c.standalone_.reset();
  }
  forget(&p, &c);
  // Freed last, because the compound or the collision object held a plain pointer to this shape
  // until now.
  c.shape_.reset();
  c.body_ = nullptr;
  p.body = nullptr;
  p.ownerState = nullptr;
  p.riding = false;
  p.placed = false;
}

// Has three outcomes: a solid collider below a body becomes a child of its compound, a trigger
// below a body becomes a separate object that follows it, and anything without a body becomes
// static. The caller detaches first.
void PhysicsImpl::attachCollider(Collider& c, BodyState* owner) {
  PhysicsProxy& p = *c.proxy_;
  // Set even if no shape comes out, so an unusable collider with no body above it is not built and
  // logged again at each dirty sync.
  p.placed = true;
  Vec3 scale = worldScale(c.object());
  c.shape_ = c.makeShape(scale);
  if (!c.shape_) {
    engine.log().write("error", "collider on \"" + c.object().path() + "\" has no usable shape; ignored");
    return;
  }
  bool mesh = dynamic_cast<MeshCollider*>(&c) != nullptr;
  if (owner && !c.isTrigger) {
    if (mesh && !owner->owner->isKinematic) {
      engine.log().write("error", "mesh collider on \"" + c.object().path() +
                                      "\" is below a moving body; only static meshes are supported");
      c.shape_.reset();
      return;
    }
    GameObject& bo = owner->owner->object();
    btTransform bodyFrame = worldTransform(bo) * comOffset(*owner->owner);
    // The child's place is measured from the centre of mass. For an unrotated body at x = 10 with
    // its centre of mass at y = -0.5, a centred collider on the same object lands at (0, 0.5, 0).
    btTransform child = bodyFrame.inverse() * worldTransform(c.object()) * centerOffset(c, scale);
    // The compound does not own the shape; c.shape_ does. The push below must follow each added
    // child to keep the indices equal.
    owner->compound->addChildShape(child, c.shape_.get());
    owner->children.push_back(&c);
    owner->massDirty = true;
    c.body_ = owner->owner;
    p.body = owner->owner;
    p.ownerState = owner;
    return;
  }
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(c.shape_.get());
  o->setUserPointer(&p);
  o->setFriction(c.friction);
  o->setRestitution(c.restitution);
  o->setWorldTransform(worldTransform(c.object()) * centerOffset(c, scale));
  p.layer = c.object().layer();
  p.trigger = c.isTrigger;
  // Overlaps are still found, but the solver does not push anything apart.
  if (c.isTrigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (owner) {
    p.body = owner->owner;
    p.ownerState = owner;
    p.riding = true;
    // A rider is moved by placeStandalone rather than by the solver, so it must not be put to
    // sleep between moves.
    o->setActivationState(DISABLE_DEACTIVATION);
    riding.push_back(&p);
    world.addCollisionObject(o.get());
  } else {
    addStatic(*o);
  }
  c.standalone_ = std::move(o);
}

// Static geometry joins the broadphase only, not Bullet's list of collision objects: the world walks
// that list several times a substep (bounding boxes, islands, kinematic state), and a level's
// hundreds of kerb blocks and barriers would be walked for nothing. Contacts, triggers and rays all
// find objects through the broadphase, so they meet static geometry as before. The object is left
// as the world's walks would leave it: asleep, in no island.
void PhysicsImpl::addStatic(btCollisionObject& o) {
  o.setActivationState(ISLAND_SLEEPING);
  o.setIslandTag(-1);
  o.setCompanionId(-2);
  // The box is worked out once, here; a static object that moves later has to go through
  // placeStandalone to refresh it.
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  o.setBroadphaseHandle(broadphase.createProxy(
      lo, hi, o.getCollisionShape()->getShapeType(), &o, btBroadphaseProxy::StaticFilter,
      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, &dispatcher));
}

void PhysicsImpl::removeStatic(btCollisionObject& o) {
  btBroadphaseProxy* handle = o.getBroadphaseHandle();
  if (!handle) return;
  // Cached pairs refer to the proxy, so they go before it is destroyed.
  broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle, &dispatcher);
  broadphase.destroyProxy(handle, &dispatcher);
  o.setBroadphaseHandle(nullptr);
}

void PhysicsImpl::placeStandalone(Collider& c) {
  if (!c.standalone_) return;
  ++epoch;
  c.standalone_->setWorldTransform(worldTransform(c.object()) * centerOffset(c, worldScale(c.object())));
  // Needs only the broadphase handle, so it also works for static objects that are not in Bullet's
  // object list.
  world.updateSingleAabb(c.standalone_.get());
}

BodyState* PhysicsImpl::stateOf(const RigidBody& rb) {
  return rb.state_;
}

// The body a collider belongs to: the nearest enabled body on its object or above it.
BodyState* PhysicsImpl::ownerOf(const Collider& c) {
  // A disabled body is passed over and the search goes on upwards; nullptr means that the collider
  // stands alone.
  for (const GameObject* o = &c.object(); o; o = o->parent())
    if (auto* rb = o->getComponent<RigidBody>(); rb && rb->isActiveAndEnabled() && rb->state_)
      return rb->state_;
  return nullptr;
}

void PhysicsImpl::sync() {
  ++epoch;
  if (dirty) {
    dirty = false;
    // A moved centre of mass changes every child's place in the body.
    for (auto& s : bodies)
      if (!(s->com == s->owner->centerOfMass))
        for (auto* c : colliders)
          if (c->proxy_->ownerState == s.get()) detachCollider(*c);
    for (auto& s : bodies) s->com = s->owner->centerOfMass;
    for (auto* c : colliders) {
      BodyState* owner = ownerOf(*c);
      if (!c->proxy_->placed || c->proxy_->ownerState != owner) {
        detachCollider(*c);
        attachCollider(*c, owner);
      }
    }
  }
  // Comes after the colliders are placed, because the mass is computed from the finished list of
  // children.
  for (auto& s : bodies) syncBody(*s);
  for (auto* p : riding) placeStandalone(*p->collider);
}

// Takes the body out of the world and adds it again, since Bullet sorts a body as static or
// moving, and gives it gravity, when it is added. This is also how a new body first enters the
// world.
void PhysicsImpl::rebuildMass(BodyState& s) {
  RigidBody& rb = *s.owner;
  btRigidBody& b = *s.body;
  if (s.inWorld) world.removeRigidBody(&b);
  s.compound->recalculateLocalAabb();
  bool empty = s.children.empty();
  btVector3 inertia(0, 0, 0);
  if (!rb.isKinematic) {
    // An empty compound has no extent to take inertia from, so a half-metre sphere stands in: 0.4
    // * 10 kg * 0.25 gives 1 kg m² for a 10 kg body.
    if (empty)
      btSphereShape(0.5f).calculateLocalInertia(rb.mass, inertia);
    else
      s.compound->calculateLocalInertia(rb.mass, inertia);
  }
  b.setMassProps(rb.isKinematic ? 0 : rb.mass, inertia);
  b.updateInertiaTensor();
  // Read after setMassProps, which sets or clears Bullet's static flag according to whether the
  // mass is 0.
  int flags = b.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  // A body with no collider falls and carries its object, but touches nothing.
  if (empty) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.setCollisionFlags(flags);
  if (!empty) {
    // Bullet keeps one friction and one restitution per body, so the first child's values serve
    // for the whole compound.
    b.setFriction(s.children.front()->friction);
    b.setRestitution(s.children.front()->restitution);
  }
  // Forced, because plain setActivationState does not replace DISABLE_DEACTIVATION, and a body
  // that stops being kinematic would never sleep.
  b.forceActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  world.addRigidBody(&b);
  b.activate(true);
  s.inWorld = true;
  s.massDirty = false;
  s.mass = rb.mass;
  s.isKinematic = rb.isKinematic;
}

// Compares each setting with the value last applied and calls Bullet only where they differ, so
// components can be changed freely between steps.
void PhysicsImpl::syncBody(BodyState& s) {
  RigidBody& rb = *s.owner;
  GameObject& o = rb.object();
  if (!s.body) {
    // No motion state is given, so poses are set and read directly on the body.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass, nullptr, s.compound.get());
    s.body = std::make_unique<btRigidBody>(info);
    s.body->setUserPointer(&s.proxy);
    s.body->setWorldTransform(worldTransform(o) * comOffset(rb));
    s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
    s.proxy.layer = o.layer();
    s.writtenPos = o.position();
    s.writtenRot = o.rotation();
    s.massDirty = true;
  }
  btRigidBody& b = *s.body;
  if (s.massDirty || s.mass != rb.mass || s.isKinematic != rb.isKinematic) rebuildMass(s);
  if (s.drag != rb.drag || s.angularDrag != rb.angularDrag) {
    b.setDamping(bulletDamping(rb.drag), bulletDamping(rb.angularDrag));
    s.drag = rb.drag;
    s.angularDrag = rb.angularDrag;
  }
  if (s.useGravity != rb.useGravity) {
    s.useGravity = rb.useGravity;
    // The flag stops a later rebuildMass from bringing world gravity back when it adds the body
    // again; setGravity changes the pull now.
    b.setFlags(rb.useGravity ? (b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                             : (b.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    b.setGravity(rb.useGravity ? world.getGravity() : btVector3(0, 0, 0));
  }
  if (s.freezeRotation != rb.freezeRotation) {
    s.freezeRotation = rb.freezeRotation;
    b.setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    // The zero angular factor blocks new spin only, so the spin already there is taken out as
    // well.
    if (rb.freezeRotation) b.setAngularVelocity(btVector3(0, 0, 0));
  }
  if (s.ccd != rb.continuousCollision) {
    s.ccd = rb.continuousCollision;
    btVector3 lo, hi;
    s.compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 ext = (hi - lo) * 0.5f;
    // Half extents of (0.5, 0.2, 1) give 0.2: sweeping starts when a substep moves the body more
    // than 0.1 m, with a sphere of radius 0.16 m. The floor of 0.02 keeps thin shapes from giving
    // 0, which would turn sweeping off.
    float smallest = s.children.empty() ? 0.1f : std::max(0.02f, std::min({ext.x(), ext.y(), ext.z()}));
    b.setCcdMotionThreshold(rb.continuousCollision ? smallest * 0.5f : 0.0f);
    b.setCcdSweptSphereRadius(rb.continuousCollision ? smallest * 0.8f : 0.0f);
  }
  if (o.layer() != s.proxy.layer) {
    s.proxy.layer = o.layer();
    if (b.getBroadphaseHandle())
      world.getPairCache()->cleanProxyFromPairs(b.getBroadphaseHandle(), &dispatcher);
  }
  btTransform target = worldTransform(o) * comOffset(rb);
  if (rb.isKinematic) {
    // The body is not moved here; fixedStep carries it from where it stands to the object's pose
    // over the substeps.
    s.kinematicFrom = b.getWorldTransform();
    s.kinematicTo = target;
    return;
  }
  Vec3 pos = o.position();
  Quat rot = o.rotation();
  if (!(pos == s.writtenPos) || !(rot == s.writtenRot)) {
    // Moved by hand: the body goes there and keeps its motion.
    b.setWorldTransform(target);
    b.setInterpolationWorldTransform(target);
    // Setting the transform does not refresh the bounding box, and a sleeping body would not get
    // it refreshed by the step.
    world.updateSingleAabb(&b);
    b.activate(true);
    s.writtenPos = pos;
    s.writtenRot = rot;
  }
}

void PhysicsImpl::writeBack() {
  for (auto& s : bodies) {
    if (!s->inWorld) continue;
    btRigidBody& b = *s->body;
    GameObject& o = s->owner->object();
    // Kinematic bodies follow their objects and sleeping ones have not moved, so neither has a
    // pose to write.
    if (s->owner->isKinematic || b.getActivationState() == ISLAND_SLEEPING) {
      o.clearDrawnMotion();
      continue;
    }
    // With the centre of mass at y = -0.5, an unrotated body at y = 1.5 puts its object at y = 2.
    btTransform t = b.getWorldTransform() * comOffset(*s->owner).inverse();
    o.setPosition(fromBt(t.getOrigin()));
    o.setRotation(fromBt(t.getRotation()));
    // Drawn from where this step found it (its last step's place, or where a hand put it since).
    o.setDrawnMotion(s->writtenPos, s->writtenRot);
    // Read back from the object, not copied from t, so that rounding in the object's setters is
    // not taken for a move by hand in the next sync.
    s->writtenPos = o.position();
    s->writtenRot = o.rotation();
  }
}

void PhysicsWorld::fixedStep(double dt) {
  auto& I = *impl_;
  I.sync();
  auto& ls = I.listeners;
  // Walked by index because a listener may add another during its call, which can move the array;
  // removed ones are null.
  for (size_t i = 0; i < ls.size(); ++i)
    if (ls[i]) ls[i]->beforePhysicsStep(static_cast<float>(dt));
  int n = I.settings.substeps;
  float h = static_cast<float>(dt) / static_cast<float>(n);
  I.inSubsteps = true;
  for (int step = 0; step < n; ++step) {
    for (auto& s : I.bodies) {
      if (!s->inWorld) continue;
      btRigidBody& b = *s->body;
      if (s->owner->isKinematic) {
        btTransform t;
        // With 4 substeps the fractions are 0.25, 0.5, 0.75 and 1, so the last one lands on the
        // target.
        t.setOrigin(
            s->kinematicFrom.getOrigin().lerp(s->kinematicTo.getOrigin(), float(step + 1) / float(n)));
        t.setRotation(
            s->kinematicFrom.getRotation().slerp(s->kinematicTo.getRotation(), float(step + 1) / float(n)));
        b.setWorldTransform(t);
      } else if (!s->stepForce.fuzzyZero() || !s->stepTorque.fuzzyZero()) {
        // Bullet clears forces at the end of each stepSimulation, so a force meant for the whole
        // step is applied again each time.
        b.applyCentralForce(s->stepForce);
        b.applyTorque(s->stepTorque);
      }
    }
    for (size_t i = 0; i < ls.size(); ++i)
      if (ls[i]) ls[i]->physicsSubstep(h);
    ++I.epoch;
    // With 0 as the most substeps, Bullet advances by exactly h in one go and keeps no leftover
    // time of its own.
    I.world.stepSimulation(h, 0, h);
    ++I.epoch;
    // Gathered after each substep, so a touch that begins and ends within one fixed step is still
    // seen.
    I.collectPairs();
  }
  I.inSubsteps = false;
  // Cleared before afterPhysicsStep, so a force a listener adds there is kept for the next step.
  for (auto& s : I.bodies) s->stepForce = s->stepTorque = btVector3(0, 0, 0);
  I.writeBack();
  for (size_t i = 0; i < ls.size(); ++i)
    if (ls[i]) ls[i]->afterPhysicsStep(static_cast<float>(dt));
  ls.erase(std::remove(ls.begin(), ls.end(), nullptr), ls.end());
  // Events come after writeBack, so receivers see the objects where this step left them.
  I.makeEvents();
  I.deliver();
  I.checkFalls();
}

void PhysicsWorld::setKillHeight(float y) {
  impl_->killHeight = y;
}

// Puts the bodies and standalone colliders at or below the object straight at its new pose.
// Velocities are kept.
void PhysicsWorld::teleported(GameObject& object) {
  auto& I = *impl_;
  I.sync();
  ++I.epoch;
  for (auto& s : I.bodies) {
    GameObject& o = s->owner->object();
    if (!s->body || !isDescendant(&o, &object)) continue;
    btTransform t = worldTransform(o) * comOffset(*s->owner);
    s->body->setWorldTransform(t);
    s->body->setInterpolationWorldTransform(t);
    if (s->inWorld) I.world.updateSingleAabb(s->body.get());
    s->body->activate(true);
    s->writtenPos = o.position();
    s->writtenRot = o.rotation();
    // Equal ends leave a kinematic body nothing to sweep, so the jump does not drag it through
    // what lies between.
    s->kinematicFrom = s->kinematicTo = t;
  }
  // Sync moves riding triggers only, so static colliders that are already placed get their new
  // position here.
  for (auto* c : I.colliders)
    if (c->standalone_ && isDescendant(&c->object(), &object)) I.placeStandalone(*c);
}

void PhysicsWorld::sceneChanged() {
  // Objects of the old scene took their bodies and pairs with them; what survives keeps its state.
  impl_->events.clear();
}

void registerPhysicsClasses(Registry& r) {
  r.add<RigidBody>("RigidBody");
  r.add<KillHeight>("KillHeight");
  r.add<BoxCollider>("BoxCollider");
  r.add<SphereCollider>("SphereCollider");
  r.add<CapsuleCollider>("CapsuleCollider");
  r.add<CylinderCollider>("CylinderCollider");
  r.add<MeshCollider>("MeshCollider");
}

}  // namespace zv
