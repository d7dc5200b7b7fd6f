#pragma once
// Ways through the city for the driving checks: "ring" laps the outer streets from the police chase
// start; "coin1" … lead from each free-roam coin's approach through the coin. Points are on the street
// surface (or a roof), in driving order.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace zv::game::city {

// The named way, or an empty list for an unknown name.
const std::vector<Vec3>& route(std::string_view name);

}  // namespace zv::game::city
