/*
 * Hides the challenge car and its labels at start, then swaps the player's car for it when that
 * car touches the pad.
 */
#include "game/modes/drift/DriftChallenge.h"

#include "engine/core/Engine.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

void DriftChallenge::start() {
  if (challengeCar) challengeCar->setActive(false);
  if (challengeLabels) challengeLabels->setActive(false);
}

void DriftChallenge::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player" || !challengeCar || challengeCar->activeSelf()) return;
  // The collider's object may sit below the car; the car is the object that has the driving.
  GameObject* const player = playerCar(world());
  // Climbs from the touched object towards the root; if the player's car is not on the way, car
  // ends null and nothing is swapped.
  GameObject* car = &other;
  while (car && car != player) car = car->parent();
  if (!car) return;
  Vec3 at = parkedLook ? parkedLook->position() : object().position();
  Quat facing = parkedLook ? parkedLook->rotation() : object().rotation();
  car->setActive(false);
  if (parkedLook) parkedLook->setActive(false);
  challengeCar->setActive(true);
  engine().teleport(*challengeCar, at, facing);
  if (freeLabels) freeLabels->setActive(false);
  if (challengeLabels) challengeLabels->setActive(true);
  // Removing the pad's object leaves nothing to trigger a second go.
  world().destroy(object());
}

}  // namespace zv::game
