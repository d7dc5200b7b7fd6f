#pragma once
// Two moments of a play scene's run that the in-game controls must respect, asked of the scene as it
// stands: the start countdown still holding the player back, and the run over with its result or
// lost panel up. (The race's countdown is its own class, and a run core takes a finished or lost
// state at once with its panel.)
#include "engine/core/World.h"

namespace zv::game {

// A start countdown (StartCount, or the race's StartCountRace) has not handed the car over yet.
bool startCountdownRunning(const World& world);
// The scene's run has ended: won or lost, its result or lost panel shown.
bool runResultShown(const World& world);

}  // namespace zv::game
