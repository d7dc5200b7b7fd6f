#pragma once
// The arithmetic the drift counters share: how points are awarded and how they are rounded for the
// labels, the score and the reward figure. Kept in one place because the three counters and the
// finish panel must agree to the point.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zv::game {

// The award timers: each drifting frame starts one; it fires first after kAwardDelay and then every
// kAwardInterval (seconds of game time) until the drift ends. So a drift's points grow with its
// length squared and with the frame rate, which is how the game has always scored.
inline constexpr std::string_view kAwardTimer = "AddDriftPoint";
inline constexpr double kAwardDelay = 0.1;     // s
inline constexpr double kAwardInterval = 1.0;  // s

// The lowest the car may fall before it is put back on the map, and where it is put (m).
inline constexpr float kFallHeight = -23.0f;
inline constexpr float kRespawnX = -33.0f, kRespawnY = 0.08f, kRespawnZ = -47.0f;

// Nearest integer, halves to the even neighbour (2.5 -> 2, 7.5 -> 8), whatever the FPU mode is.
inline double roundHalfEven(double v) {
  double r = std::round(v);  // halves away from zero
  if (std::abs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

// Label text of a whole number; values beyond int range stop at its limits instead of overflowing.
inline std::string wholeText(double v) {
  if (!(v == v)) return "0";
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  int n = static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
  return std::to_string(n);
}

// The finish panel keeps its figures in 16 bits; totals beyond that range show the range's end.
inline int16_t toInt16(double v) {
  double r = roundHalfEven(v);
  if (!(r == r)) return 0;
  if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(r);
}

// Shortest decimal form of a float ("5", "2.5", "-25"), as the reward count-up shows it (numberText).
std::string shortestText(float v);

}  // namespace zv::game
