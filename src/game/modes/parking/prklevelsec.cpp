/*
 * Shows the one level named by the stored number and puts the car on its start.
 */
#include "game/modes/parking/prklevelsec.h"

#include "engine/core/Engine.h"
#include "game/modes/parking/ParkRewards.h"
#include "game/progress/Keys.h"

namespace zv::game {

void prklevelsec::levelac() {
  const int level = engine().store().readInt(keys::kPrklevels);
  // Checked before levelkapa(), so an out-of-range number leaves the scene untouched.
  if (level < 1 || level > kParkLevelCount) return;
  levelkapa();
  // Stored levels count from 1: level 3 shows levels[2].
  if (static_cast<size_t>(level) <= levels.size() && levels[static_cast<size_t>(level - 1)])
    levels[static_cast<size_t>(level - 1)]->setActive(true);
  Startpos = Ref<GameObject>();
  if (GameObject* start = world().find("Start")) Startpos = start->shared_from_this();
  if (Startpos && Cars) engine().teleport(*Cars, Startpos->position(), Startpos->rotation());
}

void prklevelsec::levelkapa() {
  for (auto& o : levels)
    if (o) o->setActive(false);
}

}  // namespace zv::game
