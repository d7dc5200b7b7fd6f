/*
 * Adds kReward to the stored money when the garage offer's reward arrives.
 */
#include "game/ads/Offers.h"

#include "engine/core/Engine.h"
#include "game/progress/Money.h"

namespace zv::game {

void watchadgarage::HandleUserEarnedReward() {
  creditMoney(engine().store(), kReward);
}

}  // namespace zv::game
