/*
 * Handles a trigger entry in one pass: the tag check and the latch filter it, then the sound, the
 * two object lists and a delayed destroy follow.
 */
#include "game/modes/race/RacePoint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace zv::game {

void RacePoint::onTriggerEnter(GameObject& other) {
  const bool player = other.tag() == "Player";
  if (reached_ || (!player && other.tag() != "Racer")) return;
  reached_ = true;
  if (player && okses) okses->play();
  for (auto& o : acilcak)
    if (o) o->setActive(true);
  // Runs after the show list, so an object in both lists ends up hidden.
  for (auto& o : kapancak)
    if (o) o->setActive(false);
  world().destroy(object(), kRemoveAfter);
}

void RacePoint::describe(ClassBuilder<RacePoint>& b) {
  b.field("acilcak", &RacePoint::acilcak);
  b.field("kapancak", &RacePoint::kapancak);
  b.field("okses", &RacePoint::okses);
}

}  // namespace zv::game
