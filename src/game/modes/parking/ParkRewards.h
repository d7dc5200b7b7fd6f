#pragma once
// The parking payout table: what each level pays when its finish panel first shows, and the unlock
// progress a finish writes. Level numbers are the "prklevels" values 1..18.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/store/ProgressStore.h"
#include "game/progress/Keys.h"

namespace zv::game {

// Money paid for each level, level 1 first. The odd amounts (1163, 1892, ...) are the game's own.
inline constexpr std::array<int32_t, keys::kParkLevelCount> kParkRewards{1000, 1500, 1700, 1500, 1650, 1163,
                                                                         1892, 1236, 1120, 1080, 2200, 2000,
                                                                         1300, 1700, 2400, 2200, 2000, 2500};

// The reward of a level, or nothing for a number outside 1..18.
inline std::optional<int32_t> parkReward(int level) {
  if (level < 1 || level > keys::kParkLevelCount) return std::nullopt;
  return kParkRewards[static_cast<size_t>(level - 1)];
}

// Raises "PerfectLevel" (highest level done) and "OpenLevel" (levels unlocked) for a finish of
// `level`. Level 17 unlocks the last level whatever "OpenLevel" held; level 18 marks itself done
// and leaves the unlock count alone; any other number writes nothing.
void writeParkProgress(ProgressStore& store, int level);

}  // namespace zv::game
