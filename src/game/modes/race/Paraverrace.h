#pragma once
// The race finish panel's reward, on "CanvasFinish": the count-up of what the won race paid (20 × its
// whole seconds).
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/RewardCountUp.h"

namespace zv::game {

class RaceFinish;

class Paraverrace : public RewardCountUp {
 public:
  Ref<RaceFinish> finishcode;  // the scene's race finish, for the scene's readers

  static void describe(ClassBuilder<Paraverrace>& b);
};

}  // namespace zv::game
