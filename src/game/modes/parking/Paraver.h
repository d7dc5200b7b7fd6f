#pragma once
// The parking finish panel's reward, on "CanvasFinish": the count-up of what the finish paid.
#include "engine/core/Registry.h"
#include "game/modes/common/RewardCountUp.h"

namespace zv::game {

class Paraver : public RewardCountUp {
 public:
  static void describe(ClassBuilder<Paraver>& b) { describeCount(b); }
};

}  // namespace zv::game
