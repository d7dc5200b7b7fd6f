/*
 * Writes a parking finish to the progress store, with the last level handled apart from the
 * others.
 */
#include "game/modes/parking/ParkRewards.h"

#include "game/modes/common/LevelProgress.h"

namespace zv::game {

void writeParkProgress(ProgressStore& store, int level) {
  if (level < 1 || level > keys::kParkLevelCount) return;
  if (level == keys::kParkLevelCount) {
    store.writeInt(keys::kPerfectLevel, keys::kParkLevelCount);
    return;
  }
  // Replaying level 3 with 7 stored leaves 7.
  if (store.readInt(keys::kPerfectLevel) <= level) store.writeInt(keys::kPerfectLevel, level);
  unlockAfter(store, keys::kOpenLevel, level, keys::kParkLevelCount);
}

}  // namespace zv::game
