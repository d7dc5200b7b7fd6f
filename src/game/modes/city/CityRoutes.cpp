#include "game/modes/city/CityRoutes.h"

#include <string>

#include "game/modes/city/CityMap.h"

namespace zv::game::city {

namespace {
constexpr float E = kHalfSpan;  // the outer streets

const std::vector<Vec3> kRing{
    {48, 0, -E}, {E, 0, -E}, {E, 0, E}, {-E, 0, E}, {-E, 0, -E}, {-48, 0, -E},
};

const std::vector<Vec3> kCoins{
    {0, 0, 12},
    {0, 0, 48},
};

const std::vector<Vec3> kNone;
}  // namespace

const std::vector<Vec3>& route(std::string_view name) {
  if (name == "ring") return kRing;
  if (name == "coins") return kCoins;
  return kNone;
}

}  // namespace zv::game::city
