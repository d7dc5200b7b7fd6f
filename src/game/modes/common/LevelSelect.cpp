/*
 * Shows the level named by the stored number and moves the car holder to its start marker. The
 * number and its object are checked before anything is hidden, so a failed check leaves the
 * scene's layout alone.
 */
#include "game/modes/common/LevelSelect.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/modes/common/LevelProgress.h"

namespace zv::game {

void LevelSelect::levelac() {
  const int n = engine().store().readInt(levelKey_);
  if (!isLevel(n, levelCount_)) return;
  const auto index = static_cast<size_t>(n - 1);
  if (index >= levels.size() || !levels[index]) {
    engine().log().write("error", std::string(levelKey_) + " " + std::to_string(n) + " has no level object");
    return;
  }
  // Must come before the search below, or another level's "Start" could be found.
  levelkapa();
  levels[index]->setActive(true);
  // Hidden levels' markers are not found, so this is the shown level's own start.
  GameObject* start = world().find("Start");
  Startpos = start ? Ref<GameObject>(start->shared_from_this()) : Ref<GameObject>();
  if (start && Cars) engine().teleport(*Cars, start->position(), start->rotation());
}

void LevelSelect::levelkapa() {
  for (auto& level : levels)
    if (level) level->setActive(false);
}

// With several levels active, the lowest number is returned.
int LevelSelect::shownLevel() const {
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] && levels[i]->activeSelf()) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace zv::game
