/*
 * Gives the physics world its lowest allowed height and deals with bodies that drop below it. The
 * component only sets that number; the check itself walks the dynamic bodies, logs each fall once,
 * and collects players to be put back after the walk.
 */
#include "engine/physics/KillHeight.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace zv {

void KillHeight::onEnable() {
  if (auto* physics = engine().system<PhysicsWorld>()) physics->setKillHeight(height);
}

// Goes back to the default, not to an earlier component's height: with several in a scene, the
// last one enabled or disabled decides.
void KillHeight::onDisable() {
  if (auto* physics = engine().system<PhysicsWorld>()) physics->setKillHeight(kDefaultHeight);
}

void PhysicsImpl::checkFalls() {
  std::vector<RigidBody*> players;
  for (auto& s : bodies) {
    if (!s->inWorld || !s->owner || s->owner->isKinematic) continue;
    GameObject& o = s->owner->object();
    const Vec3 p = o.position();
    // Recorded before the height test, so a player already below the floor at its first check
    // still has a place to return to.
    if (!s->spawnKnown) {
      s->spawnKnown = true;
      s->spawnPos = p;
      s->spawnRot = o.rotation();
    }
    // A position that is not a number has left the map as surely as one below it.
    if (p.y >= killHeight) {
      // Back above the floor, so a later fall is logged again.
      s->fell = false;
      continue;
    }
    if (o.tag() == "Player") {
      players.push_back(s->owner);
    } else if (!s->fell) {
      s->fell = true;
      engine.log().write("fell", o.path() + " fell below the kill height of the scene (" +
                                     std::to_string(killHeight) + " m)");
    }
  }
  // Moved after the walk: a teleport syncs the bodies it walks.
  for (RigidBody* body : players) {
    GameObject& car = body->object();
    const GameObject* start = engine.world().find("Start");
    const BodyState& s = *stateOf(*body);
    engine.log().write("fell", car.path() + " fell below the kill height of the scene; put back at " +
                                   (start ? "\"Start\"" : "its spawn point"));
    // Without this the car would arrive still carrying the speed of its fall.
    body->setVelocity({});
    body->setAngularVelocity({});
    if (start)
      engine.teleport(car, start->position(), start->rotation());
    else
      engine.teleport(car, s.spawnPos, s.spawnRot);
  }
}

}  // namespace zv
