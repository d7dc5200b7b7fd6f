/*
 * Finds the car through the collider's attached body, so that all colliders of one car give the
 * same object.
 */
#include "game/modes/common/CarEntry.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace zv::game {

GameObject& carOf(GameObject& colliderObject) {
  if (auto* c = colliderObject.getComponent<Collider>())
    if (RigidBody* body = c->attachedRigidBody()) return body->object();
  return colliderObject;
}

}  // namespace zv::game
