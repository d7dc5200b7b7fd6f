#pragma once
// The car package's driving-behaviour presets each mode selects, by the package's preset number.
namespace zv::game::presets {

inline constexpr int kParking = 0;  // gentle, low-speed handling
inline constexpr int kRacing = 1;   // grip for the race, chase and free roam
inline constexpr int kDrift = 2;    // loose rear for drift levels and free drift

}  // namespace zv::game::presets
