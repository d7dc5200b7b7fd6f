#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace zv {

namespace {
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, const RayOptions& o)
      : ClosestRayResultCallback(from, to), options(o) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* p = static_cast<PhysicsProxy*>(o->getUserPointer());
    if (!p) return true;
    if (!((options.layerMask >> static_cast<uint32_t>(p->layer & 31)) & 1u)) return false;
    if (p->trigger && !options.hitTriggers) return false;
    if (options.ignore && p->body == options.ignore) return false;
    // A body with no collider touches nothing, rays included.
    if (!p->collider && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet reports the child in the triangle index with shape part -1.
    child = r.m_localShapeInfo && r.m_localShapeInfo->m_shapePart == -1 ? r.m_localShapeInfo->m_triangleIndex
                                                                        : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  const RayOptions& options;
  int child = -1;
};

// Where a ray from `from` to `to` (in the box's own frame) enters a box of half extents `half`, as
// Bullet sees it: its boxes have their edges rounded off by the collision margin, so the answer is
// exact only where the ray comes in through the flat middle of a face. There this gives the fraction
// along the ray and the face's outward normal. A ray that misses the sharp box misses the rounded
// one inside it too; a start inside, or a hit near a rounded edge or corner, is left to Bullet.
enum class BoxRay { Miss, Face, AskBullet };
BoxRay rayEntersBoxFace(const btVector3& from, const btVector3& to, const btVector3& half, btScalar margin,
                        btScalar& fraction, btVector3& normal) {
  btVector3 d = to - from;
  btScalar enter = 0, leave = 1;
  int axis = -1;
  btScalar side = 0;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(d[a]) < btScalar(1e-12)) {
      if (from[a] < -half[a] || from[a] > half[a]) return BoxRay::Miss;
      continue;
    }
    btScalar near = (-half[a] - from[a]) / d[a], far = (half[a] - from[a]) / d[a];
    btScalar s = -1;  // moving up the axis, the ray comes in through the face on the negative side
    if (near > far) {
      std::swap(near, far);
      s = 1;
    }
    if (near > enter) {
      enter = near;
      axis = a;
      side = s;
    }
    leave = std::min(leave, far);
    if (enter > leave) return BoxRay::Miss;
  }
  if (axis < 0) return BoxRay::AskBullet;
  btVector3 at = from + d * enter;
  for (int b = 0; b < 3; ++b)
    if (b != axis && std::abs(at[b]) > half[b] - margin) return BoxRay::AskBullet;
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return BoxRay::Face;
}

// Bullet answers a ray against any convex shape, boxes included, with an iterative convex cast
// (about a microsecond a ray). Wheels cast sixteen rays per car per step, nearly all of them down
// onto boxes of level geometry, so boxes get the exact slab test here; every other shape still goes
// through Bullet's own single-object ray test.
struct FastRayTest : btBroadphaseRayCallback {
  FastRayTest(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& cb)
      : from(f), to(t), result(cb) {
    fromTrans.setIdentity();
    fromTrans.setOrigin(from);
    toTrans.setIdentity();
    toTrans.setOrigin(to);
    btVector3 dir = (to - from).normalized();
    for (int a = 0; a < 3; ++a) {
      m_rayDirectionInverse[a] = dir[a] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[a];
      m_signs[a] = m_rayDirectionInverse[a] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (result.m_closestHitFraction == btScalar(0)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& at = object->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      auto* box = static_cast<const btBoxShape*>(shape);
      btTransform toLocal = at.inverse();
      btScalar fraction = 1;
      btVector3 normal;
      BoxRay answer = rayEntersBoxFace(toLocal * from, toLocal * to, box->getHalfExtentsWithMargin(),
                                       box->getMargin(), fraction, normal);
      if (answer == BoxRay::Miss) return true;
      if (answer == BoxRay::Face) {
        if (fraction < result.m_closestHitFraction) {
          btCollisionWorld::LocalRayResult hit(object, nullptr, at.getBasis() * normal, fraction);
          result.addSingleResult(hit, true);
        }
        return true;
      }
    }
    btCollisionWorld::rayTestSingle(fromTrans, toTrans, object, shape, at, result);
    return true;
  }
  btVector3 from, to;
  btTransform fromTrans, toTrans;
  btCollisionWorld::RayResultCallback& result;
};

void rayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& cb) {
  FastRayTest walk(from, to, cb);
  world.getBroadphase()->rayTest(from, to, walk);
}

// A gathered box is this much wider than asked, and a ray may come this near its edge: the slab
// test's rounding cannot reach a leaf that far out.
constexpr float kGatherPad = 0.5f;  // m
constexpr float kRayRoom = 0.25f;   // m

// The leaves of one broadphase tree whose boxes meet `box`, depth first with the second child
// first: the order in which Bullet's ray walk (btDbvt::rayTestInternal) meets them.
void gatherLeaves(const btDbvt& tree, const btDbvtVolume& box, std::vector<const btDbvtNode*>& out,
                  std::vector<const btDbvtNode*>& stack) {
  if (!tree.m_root) return;
  stack.clear();
  stack.push_back(tree.m_root);
  while (!stack.empty()) {
    const btDbvtNode* n = stack.back();
    stack.pop_back();
    if (!Intersect(n->volume, box)) continue;
    if (n->isinternal()) {
      stack.push_back(n->childs[0]);
      stack.push_back(n->childs[1]);
    } else {
      out.push_back(n);
    }
  }
}

bool inside(const btVector3& p, const Vec3& lo, const Vec3& hi) {
  return p.x() >= lo.x - kRayRoom && p.x() <= hi.x + kRayRoom && p.y() >= lo.y - kRayRoom &&
         p.y() <= hi.y + kRayRoom && p.z() >= lo.z - kRayRoom && p.z() <= hi.z + kRayRoom;
}
}  // namespace

namespace {
std::optional<RayHit> hitOf(const RayCallback& cb, float maxDistance) {
  if (!cb.hasHit()) return std::nullopt;
  RayHit hit;
  hit.distance = cb.m_closestHitFraction * maxDistance;
  hit.point = fromBt(cb.m_hitPointWorld);
  hit.normal = fromBt(cb.m_hitNormalWorld.normalized());
  auto* p = static_cast<PhysicsProxy*>(cb.m_collisionObject->getUserPointer());
  if (p) {
    hit.body = p->riding ? nullptr : p->body;
    hit.collider = p->collider;
    if (!hit.collider && p->body) {
      BodyState* s = PhysicsImpl::stateOf(*p->body);
      if (s && !s->children.empty())
        hit.collider = (cb.child >= 0 && static_cast<size_t>(cb.child) < s->children.size())
                           ? s->children[cb.child]
                           : s->children.front();
    }
    hit.object = hit.collider ? &hit.collider->object() : p->object;
    if (p->riding) hit.body = p->body;
  }
  return hit;
}
}  // namespace

void PhysicsWorld::gatherNear(Vec3 lo, Vec3 hi, RayNeighbourhood& out) const {
  // Static geometry and bodies both live in the broadphase's two trees (moving, and still for a
  // while); Bullet walks the moving one first.
  auto& broadphase = impl_->broadphase;
  out.lo = lo;
  out.hi = hi;
  out.epoch = impl_->epoch;
  out.leaves.clear();
  btVector3 pad(kGatherPad, kGatherPad, kGatherPad);
  btDbvtVolume box = btDbvtVolume::FromMM(toBt(lo) - pad, toBt(hi) + pad);
  static thread_local std::vector<const btDbvtNode*> stack;
  gatherLeaves(broadphase.m_sets[0], box, out.leaves, stack);
  gatherLeaves(broadphase.m_sets[1], box, out.leaves, stack);
}

std::optional<RayHit> PhysicsWorld::raycast(const RayNeighbourhood& near, Vec3 origin, Vec3 direction,
                                            float maxDistance, const RayOptions& options) const {
  Vec3 d = direction.normalized();
  if (d.lengthSq() == 0 || !(maxDistance > 0)) return std::nullopt;
  btVector3 from = toBt(origin), to = toBt(origin + d * maxDistance);
  if (near.epoch != impl_->epoch || !inside(from, near.lo, near.hi) || !inside(to, near.lo, near.hi))
    return raycastImpl(origin, direction, maxDistance, options, true);
  RayCallback cb(from, to, options);
  FastRayTest walk(from, to, cb);
  // The leaves the whole walk would offer are those whose box the ray meets (their parents' boxes
  // hold theirs), tested as that walk tests them.
  btVector3 bounds[2];
  for (const btDbvtNode* leaf : near.leaves) {
    bounds[0] = leaf->volume.Mins();
    bounds[1] = leaf->volume.Maxs();
    btScalar tmin = 1;
    if (btRayAabb2(from, walk.m_rayDirectionInverse, walk.m_signs, bounds, tmin, 0, walk.m_lambda_max))
      walk.process(static_cast<const btBroadphaseProxy*>(leaf->data));
  }
  return hitOf(cb, maxDistance);
}

std::optional<RayHit> PhysicsWorld::raycastWithBullet(Vec3 origin, Vec3 direction, float maxDistance,
                                                      const RayOptions& options) const {
  return raycastImpl(origin, direction, maxDistance, options, false);
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask) const {
  RayOptions o;
  o.layerMask = layerMask;
  return raycast(origin, direction, maxDistance, o);
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            const RayOptions& options) const {
  return raycastImpl(origin, direction, maxDistance, options, true);
}

std::optional<RayHit> PhysicsWorld::raycastImpl(Vec3 origin, Vec3 direction, float maxDistance,
                                                const RayOptions& options, bool exactBoxes) const {
  Vec3 d = direction.normalized();
  if (d.lengthSq() == 0 || !(maxDistance > 0)) return std::nullopt;
  btVector3 from = toBt(origin), to = toBt(origin + d * maxDistance);
  RayCallback cb(from, to, options);
  if (exactBoxes)
    rayTest(impl_->world, from, to, cb);
  else
    impl_->world.rayTest(from, to, cb);
  return hitOf(cb, maxDistance);
}

}  // namespace zv
