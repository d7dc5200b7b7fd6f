/*
 * Turns a way's name into a list of points. The coin ways are built once, on the first request for
 * a name other than "ring", by pairing approaches and places by index. The lists are static, so
 * the returned references stay valid.
 */
#include "game/modes/city/CityRoutes.h"

#include <cstdlib>
#include <string>

#include "game/modes/city/CityMap.h"
#include "game/modes/city/CoinPlaces.h"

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
  // "coinN": from the coin's approach through the coin and a little on.
  static std::vector<std::vector<Vec3>> legs;
  if (legs.empty()) {
    const auto& places = coinPlaces();
    const auto& from = coinApproaches();
    for (size_t i = 0; i < places.size() && i < from.size(); ++i) {
      Vec3 dir = places[i] - from[i];
      // Levelled so that the run past the coin keeps the coin's height: "coin1" goes from z = -30
      // through 0 to 8.
      dir.y = 0;
      dir = dir.normalized();
      legs.push_back({from[i], places[i], places[i] + dir * 8});
    }
  }
  if (name.starts_with("coin")) {
    const std::string n(name.substr(4));
    const int k = n.empty() || n.size() > 3 ? 0 : std::atoi(n.c_str());
    if (k >= 1 && static_cast<size_t>(k) <= legs.size()) return legs[static_cast<size_t>(k) - 1];
  }
  return kNone;
}

}  // namespace zv::game::city
