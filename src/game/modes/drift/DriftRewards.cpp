/*
 * Stores a drift level's score, then hands the level to the shared unlock step.
 */
#include "game/modes/drift/DriftRewards.h"

#include "game/modes/common/LevelProgress.h"
#include "game/progress/Keys.h"

namespace zv::game {

void writeDriftProgress(ProgressStore& store, int level, int32_t score) {
  // Any other number leaves the store untouched.
  if (!isLevel(level, keys::kDriftLevelCount)) return;
  store.writeInt(keys::driftScore(level), score);
  unlockAfter(store, keys::kDrOpenLevel, level, keys::kDriftLevelCount);
}

}  // namespace zv::game
