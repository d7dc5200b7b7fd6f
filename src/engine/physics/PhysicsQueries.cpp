#include <algorithm>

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
}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask) const {
  RayOptions o;
  o.layerMask = layerMask;
  return raycast(origin, direction, maxDistance, o);
}

std::optional<RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            const RayOptions& options) const {
  Vec3 d = direction.normalized();
  if (d.lengthSq() == 0 || !(maxDistance > 0)) return std::nullopt;
  btVector3 from = toBt(origin), to = toBt(origin + d * maxDistance);
  RayCallback cb(from, to, options);
  impl_->world.rayTest(from, to, cb);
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

}  // namespace zv
