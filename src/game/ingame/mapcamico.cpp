/*
 * A delayed lookup stores the player's car, and each physics step copies its x, z and yaw onto the
 * icon; while no car is held, the icon stays put.
 */
#include "game/ingame/mapcamico.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

void mapcamico::start() {
  invoke("playersec", kLookupDelay, [this] { playersec(); });
}

void mapcamico::playersec() {
  GameObject* car = playerCar(world());
  if (car) Player = Ref<GameObject>(car->shared_from_this());
}

void mapcamico::fixedUpdate() {
  GameObject* car = Player.get();
  if (!car) return;
  Vec3 p = car->position();
  object().setPosition({p.x, kIconHeight, p.z});
  object().setRotation(Quat::euler({90, car->rotation().yawDegrees(), 0}));
}

}  // namespace zv::game
