#pragma once
// Unlocking that parking and drift share: the unlock key counts the levels that can be played, so
// finishing level N (1..16) opens N + 1 unless more is open already; finishing the second-to-last
// level opens the last whatever the key held; the last level opens nothing.
#include <string_view>

#include "engine/store/ProgressStore.h"
#include "game/progress/Keys.h"

namespace zv::game {

void unlockAfter(ProgressStore& store, std::string_view openKey, int level);

// True for a level number the game has (1..18).
inline bool isLevel(int level) {
  return level >= 1 && level <= keys::kLevelCount;
}

}  // namespace zv::game
