/*
 * Pays on a fresh entry of the player's car, then clears up after a delay; both trigger events
 * feed one per-step entry record.
 */
#include "game/modes/free/coin.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "game/progress/Money.h"

namespace zv::game {

void coin::fixedUpdate() {
  entry_.newStep();
}

void coin::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  if (entry_.seen(&carOf(other))) collect();
}

// Keeps the car on record while it is inside, so another of its colliders entering steps later is
// not a fresh entry.
void coin::onTriggerStay(GameObject& other) {
  if (other.tag() == "Player") entry_.seen(&carOf(other));
}

void coin::collect() {
  if (coins)
    if (auto* r = coins->getComponentInChildren<MeshRenderer>()) r->setEnabled(false);
  creditMoney(engine().store(), kValue);
  if (coincanvas) coincanvas->setActive(true);
  startRoutine(hideLater());
}

Routine coin::hideLater() {
  co_await wait(kMessageSeconds);
  // CoinField puts the message below another parent, so removing the coin alone would leave it
  // showing.
  if (coincanvas) coincanvas->setActive(false);
  world().destroy(object());
}

}  // namespace zv::game
