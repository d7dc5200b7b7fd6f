#pragma once
// Unlocking that parking and drift share: the unlock key counts the levels that can be played, so
// finishing level N (1..16) opens N + 1 unless more is open already; finishing the second-to-last
// level opens the last whatever the key held; the last level opens nothing.
#include <string_view>

#include "engine/store/ProgressStore.h"
#include "game/progress/Keys.h"

namespace zv::game {

// `count`: the mode's number of levels.
void unlockAfter(ProgressStore& store, std::string_view openKey, int level, int count);

// True for a level number of a mode with `count` levels (1..count).
inline bool isLevel(int level, int count) {
  return level >= 1 && level <= count;
}

}  // namespace zv::game
