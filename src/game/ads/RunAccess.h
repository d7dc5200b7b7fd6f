#pragma once
// The one place where the rewarded effects reach into a level's run: continuing a lost parking or
// drift level. The effects go through these and nothing else, so a change in how a run keeps its
// state is a change here only.
namespace zv::game {

class ParkManager;
class DriftManager;

// The lost parking level goes on with one hit counted, so the next hit ends it again.
void continueParkingRun(ParkManager& park);
// The lost drift level goes on with two crashes counted and `timeLeft` seconds on the clock.
void continueDriftRun(DriftManager& drift, float timeLeft);

}  // namespace zv::game
