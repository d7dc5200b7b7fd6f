#pragma once
// Drift level setup, on the scene object "Levels" (see LevelSelect).
#include "game/modes/common/LevelSelect.h"
#include "game/progress/Keys.h"

namespace zv::game {

class drlevelsec : public LevelSelect {
 public:
  drlevelsec() : LevelSelect(keys::kDrlevels, keys::kDriftLevelCount) {}

  static void describe(ClassBuilder<drlevelsec>& b) { describeLevelSelect(b); }
};

}  // namespace zv::game
