#include "game/modes/parking/ParkRewards.h"

#include "game/progress/Keys.h"

namespace zv::game {

void writeParkProgress(ProgressStore& store, int level) {
  if (level < 1 || level > kParkLevelCount) return;
  if (level == kParkLevelCount) {
    store.writeInt(keys::kPerfectLevel, kParkLevelCount);
    return;
  }
  if (store.readInt(keys::kPerfectLevel) <= level) store.writeInt(keys::kPerfectLevel, level);
  if (level == kParkLevelCount - 1)
    store.writeInt(keys::kOpenLevel, kParkLevelCount);
  else if (store.readInt(keys::kOpenLevel) <= level + 1)
    store.writeInt(keys::kOpenLevel, level + 1);
}

}  // namespace zv::game
