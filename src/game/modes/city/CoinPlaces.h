#pragma once
// Where the coins of free roam lie (m, on the street surface or a roof): along the streets, in the
// alleys, on the car-park roofs the ramps lead up to, at the pier's end and in the far corners of the
// land. "Coin1" is the first, at the central crossroads.
#include <vector>

#include "engine/core/Math.h"

namespace zv::game {

const std::vector<Vec3>& coinPlaces();
// For each coin, a place on the ground from which a driver can reach it straight on.
const std::vector<Vec3>& coinApproaches();

}  // namespace zv::game
