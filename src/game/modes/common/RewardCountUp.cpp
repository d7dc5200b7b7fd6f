/*
 * Counts the paid reward up while the balance rises with it. The run has already paid, so the
 * starting balance is the stored one less the reward: 1200 stored after a reward of 200 starts at
 * 1000.
 */
#include "game/modes/common/RewardCountUp.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/modes/common/RunCore.h"
#include "game/progress/Keys.h"
#include "game/progress/NumberText.h"

namespace zv::game {

void RewardCountUp::readPaid() {
  if (const RunCore* run = world().findObjectOfType<RunCore>()) money = static_cast<float>(run->reward());
  balanceBefore_ = static_cast<float>(engine().store().readInt(keys::kParas)) - money;
  if (totalmoney) totalmoney->text = numberText(balanceBefore_);
}

void RewardCountUp::awake() {
  readPaid();
}

void RewardCountUp::start() {
  readPaid();
}

void RewardCountUp::update() {
  if (givemoneytex) givemoneytex->text = "+" + numberText(givemoney);
  // The step scales with time, so a time scale of 0 freezes the count.
  if (givemoney >= money)
    givemoney = money;
  else
    givemoney += kStepPerFrame * static_cast<float>(engine().time().timeScale);
  if (totalmoney) totalmoney->text = numberText(balanceBefore_ + givemoney);
}

}  // namespace zv::game
