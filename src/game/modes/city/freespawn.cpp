/*
 * Teleports the player's car to the spawn point on a fresh entry. Stay reports keep the car on
 * record from step to step, so its other colliders touching later don't count as new entries.
 */
#include "game/modes/city/freespawn.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

void freespawn::fixedUpdate() {
  entry_.newStep();
}

void freespawn::onTriggerStay(GameObject& other) {
  if (other.tag() == "Player") entry_.seen(&carOf(other));
}

void freespawn::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player" || !entry_.seen(&carOf(other))) return;
  GameObject* target = car.get();
  if (!target || !target->activeInHierarchy()) target = playerCar(world());
  if (!target || !spawn) return;
  engine().teleport(*target, spawn->position());
  engine().log().write("spawn");
}

}  // namespace zv::game
