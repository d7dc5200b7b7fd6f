/*
 * Shows the one drift level chosen in the store and moves the car to its start, and tells other
 * code which level is showing.
 */
#include "game/modes/drift/drlevelsec.h"

#include <string>

#include "engine/core/Engine.h"

namespace zv::game {

void drlevelsec::levelac() {
  int n = engine().store().readInt("drlevels");
  // The number is checked before levelkapa() runs, so a bad one leaves the scene as it was.
  if (n < 1 || n > kLevelCount) return;
  if (static_cast<size_t>(n) > levels.size() || !levels[n - 1]) {
    engine().log().write("error", "drift level " + std::to_string(n) + " has no level object");
    return;
  }
  levelkapa();
  levels[n - 1]->setActive(true);
  // Hidden levels' markers are not found, so this is the shown level's own start.
  GameObject* start = world().find("Start");
  Startpos = start ? Ref<GameObject>(start->shared_from_this()) : Ref<GameObject>();
  if (start && Cars) engine().teleport(*Cars, start->position(), start->rotation());
}

void drlevelsec::levelkapa() {
  for (auto& level : levels)
    if (level) level->setActive(false);
}

// Gives the first active level, counted from 1; 0 means none, which DriftManager::Finish() takes
// as a run without pay.
int drlevelsec::shownLevel() const {
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] && levels[i]->activeSelf()) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace zv::game
