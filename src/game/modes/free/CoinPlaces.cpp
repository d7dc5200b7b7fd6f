#include "game/modes/free/CoinPlaces.h"

#include "game/modes/city/CityMap.h"

namespace zv::game {

const std::vector<Vec3>& coinPlaces() {
  constexpr float roof = city::kDeckHeight;
  constexpr float pierEnd = city::kQuay - 40;
  static const std::vector<Vec3> places{
      // Streets: the centre, the park's streets, the outer ring and the avenues between.
      {0, 0, 0},
      {0, 0, 24},
      {0, 0, -24},
      {24, 0, 0},
      {-24, 0, 0},
      {-144, 0, 120},
      {-144, 0, -72},
      {144, 0, 72},
      {144, 0, -120},
      {-72, 0, 144},
      {72, 0, 144},
      {-96, 0, -144},
      {48, 0, -144},
      {96, 0, 24},
      {-48, 0, 72},
      {48, 0, -72},
      {-96, 0, -24},
      // Where the alleys of the tower blocks cross, and down the single alleys.
      {-120, 0, 120},
      {120, 0, 120},
      {-72, 0, 72},
      {120, 0, 24},
      {-24, 0, -72},
      {-120, 0, -120},
      {24, 0, 82},
      {72, 0, -34},
      {-62, 0, 24},
      {62, 0, -120},
      // Car-park roofs, up their ramps.
      {72, roof, 112},
      {-72, roof, -32},
      {72, roof, -80},
      {85, roof, -85},
      // The pier's end, a square's corner by the water, and the far corners of the land.
      {72, 0, pierEnd},
      {-24, 0, 66},
      {134, 0, -134},
      {-165, 0, 165},
      {165, 0, -152},
  };
  return places;
}

}  // namespace zv::game
