/*
 * Answers both questions by searching the world on each call, so no state is kept here that could
 * go stale.
 */
#include "game/ingame/RunMoments.h"

#include "game/ingame/StartCount.h"
#include "game/modes/common/RunCore.h"
#include "game/modes/race/StartCountRace.h"

namespace zv::game {

bool startCountdownRunning(const World& world) {
  // Each removes its own object at the hand-over.
  return world.findObjectOfType<StartCount>() || world.findObjectOfType<StartCountRace>();
}

bool runResultShown(const World& world) {
  const RunCore* run = world.findObjectOfType<RunCore>();
  // Without a RunCore there is no result to show.
  if (!run) return false;
  RunPhase phase = run->phase();
  return phase == RunPhase::Finished || phase == RunPhase::Lost;
}

}  // namespace zv::game
