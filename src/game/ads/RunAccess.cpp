/*
 * Continues a lost run with its hit count set one below the limit, and routes a repeat payout
 * through the run core or, without one, straight to the store.
 */
#include "game/ads/RunAccess.h"

#include "engine/core/Engine.h"
#include "game/modes/common/RunCore.h"
#include "game/modes/drift/DriftManager.h"
#include "game/modes/parking/ParkManager.h"
#include "game/progress/Money.h"

namespace zv::game {

void continueParkingRun(ParkManager& park) {
  park.continueRun(park.rules().hitLimit - 1);
}

void continueDriftRun(DriftManager& drift, float timeLeft) {
  // Outside a game over, neither the clock nor the run is touched.
  if (!drift.gameoverf) return;
  drift.time = timeLeft;
  drift.continueRun(drift.rules().hitLimit - 1);
}

bool payRewardAgain(Component& from, int32_t amount) {
  if (auto* run = from.world().findObjectOfType<RunCore>()) return run->payAgain(amount);
  creditMoney(from.engine().store(), amount);
  return true;
}

}  // namespace zv::game
