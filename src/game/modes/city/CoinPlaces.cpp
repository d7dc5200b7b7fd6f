#include "game/modes/city/CoinPlaces.h"

#include "game/modes/city/CityMap.h"

namespace zv::game {

const std::vector<Vec3>& coinApproaches() {
  // Where a driver sets out for each coin, in the order of coinPlaces(): on a street or the verge, a
  // short run from the coin, lined up with the way in (the alley, the ramp, the pier).
  static const std::vector<Vec3> from{
      {0, 0, -30},     {0, 0, 54},    {0, 0, -54},   {0, 0, 66},     {0, 0, -66},    {-144, 0, 90},
      {-144, 0, -102}, {144, 0, 42},  {144, 0, -90}, {-102, 0, 144}, {116, 0, 144},  {-66, 0, -144},
      {18, 0, -144},   {96, 0, -6},   {-48, 0, 42},  {48, 0, -42},   {-96, 0, 6},    {-120, 0, 150},
      {120, 0, 150},   {-72, 0, 102}, {160, 0, 24},  {-24, 0, -42},  {-120, 0, -90}, {24, 0, 98},
      {72, 0, -4},     {-100, 0, 24}, {44, 0, -120}, {72, 0, 152},   {-72, 0, 6},    {72, 0, -42},
      {165, 0, 120},   {72, 0, -140}, {0, 0, 66},    {138, 0, -96},  {-165, 0, 120}, {165, 0, -110},
  };
  return from;
}

const std::vector<Vec3>& coinPlaces() {
  constexpr float roof = city::kDeckHeight;
  constexpr float pierEnd = city::kQuay - 40;
  static const std::vector<Vec3> places{
      // Streets: the centre, the park's street, the outer ring and the avenues between.
      {0, 0, 0},
      {0, 0, 24},
      {0, 0, -24},
      {0, 0, 36},
      {0, 0, -36},
      {-144, 0, 120},
      {-144, 0, -72},
      {144, 0, 72},
      {144, 0, -120},
      {-72, 0, 144},
      {86, 0, 144},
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
      // Car-park roofs, over their ramps.
      {72, roof, 120},
      {-72, roof, -24},
      {72, roof, -72},
      // The far corners of the land, the pier's end, a square's corners.
      {165, 0, 165},
      {72, 0, pierEnd},
      {-24, 0, 66},
      {134, 0, -134},
      {-165, 0, 165},
      {165, 0, -152},
  };
  return places;
}

}  // namespace zv::game
