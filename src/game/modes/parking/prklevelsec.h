#pragma once
// Parking level setup, on the scene object "LEVELS" (see LevelSelect).
#include "game/modes/common/LevelSelect.h"
#include "game/progress/Keys.h"

namespace zv::game {

class prklevelsec : public LevelSelect {
 public:
  prklevelsec() : LevelSelect(keys::kPrklevels, keys::kParkLevelCount) {}

  static void describe(ClassBuilder<prklevelsec>& b) { describeLevelSelect(b); }
};

}  // namespace zv::game
