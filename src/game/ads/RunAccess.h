#pragma once
// The one place where the rewarded effects reach into a level's run: continuing a lost parking or
// drift level, and paying a won level's reward once more. The effects go through these and nothing
// else, so a change in how a run keeps its state is a change here only.
#include <cstdint>

namespace zv {
class Component;
}

namespace zv::game {

class ParkManager;
class DriftManager;

// The lost parking level goes on with one hit counted, so the next hit ends it again.
void continueParkingRun(ParkManager& park);
// The lost drift level goes on with two crashes counted and `timeLeft` seconds on the clock.
void continueDriftRun(DriftManager& drift, float timeLeft);
// Pays `amount` once more for the run just won in the scene of `from`, once per won run. A scene
// without a run (a panel shown by hand) is paid directly. False when nothing was paid.
bool payRewardAgain(Component& from, int32_t amount);

}  // namespace zv::game
