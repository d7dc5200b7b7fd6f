/*
 * Raises the stored unlock count after a finished level and, below the second-to-last level,
 * leaves a higher count alone.
 */
#include "game/modes/common/LevelProgress.h"

namespace zv::game {

void unlockAfter(ProgressStore& store, std::string_view openKey, int level) {
  if (!isLevel(level) || level == keys::kLevelCount) return;
  // After level 5 a stored 3 becomes 6, while a stored 9 stays.
  if (level == keys::kLevelCount - 1)
    store.writeInt(openKey, keys::kLevelCount);
  else if (store.readInt(openKey) <= level + 1)
    store.writeInt(openKey, level + 1);
}

}  // namespace zv::game
