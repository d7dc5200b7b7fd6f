#pragma once
// The escape panel's reward: the count-up of what the escape paid.
#include "engine/core/Registry.h"
#include "game/modes/common/RewardCountUp.h"

namespace zv::game {

class Paraverpolice : public RewardCountUp {
 public:
  static void describe(ClassBuilder<Paraverpolice>& b) { describeCount(b); }
};

}  // namespace zv::game
