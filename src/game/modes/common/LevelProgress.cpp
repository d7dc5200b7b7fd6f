/*
 * Raises the unlock key after a finished level: of 18 levels, finishing 5 stores 6 unless 7 or
 * more is held.
 */
#include "game/modes/common/LevelProgress.h"

namespace zv::game {

void unlockAfter(ProgressStore& store, std::string_view openKey, int level, int count) {
  if (!isLevel(level, count) || level == count) return;
  if (level == count - 1)
    store.writeInt(openKey, count);
  else if (store.readInt(openKey) <= level + 1)
    store.writeInt(openKey, level + 1);
}

}  // namespace zv::game
