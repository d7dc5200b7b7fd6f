#pragma once
// The drift finish panel's reward: the count-up of what the finish paid (a quarter of the score),
// beside the drift total as it stands (16-bit, as the panel has always kept it).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/RewardCountUp.h"

namespace zv::game {

class DriftManager;

class Paraverdrift : public RewardCountUp {
 public:
  Ref<DriftManager> driftcode;
  int totaldrift = 0;  // the drift total, whole

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Paraverdrift>& b);

 private:
  void readTotal();
};

}  // namespace zv::game
