#pragma once
// What a drift finish pays and writes, level numbers being the "drlevels" values 1..18: a quarter of
// the score in money (the finish panel shows a third; the game has always paid the quarter), the
// score under the level's own key ("dr4p"), whatever it held, and the next level unlocked.
#include <cstdint>

#include "engine/store/ProgressStore.h"

namespace zv::game {

inline constexpr int32_t kDriftScorePerMoney = 4;

inline int32_t driftPayout(int32_t score) {
  return score / kDriftScorePerMoney;
}

// The score and unlock of a finish of `level`; a number outside 1..18 writes nothing.
void writeDriftProgress(ProgressStore& store, int level, int32_t score);

}  // namespace zv::game
