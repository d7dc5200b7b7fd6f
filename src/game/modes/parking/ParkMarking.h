#pragma once
// The parking marking's colours: the state of a slot or stage shows as the colour of its shared
// material (opaque, 8-bit channels).
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Graphics.h"

namespace zv::game::marking {

inline constexpr Color kWhite = Color::rgb8(255, 255, 255);  // untouched since the start
inline constexpr Color kYellow = Color::rgb8(255, 235, 4);   // one of the two triggers occupied
inline constexpr Color kBlue = Color::rgb8(0, 0, 255);       // both occupied, holding
inline constexpr Color kRed = Color::rgb8(255, 0, 0);        // the car left
inline constexpr Color kGreen = Color::rgb8(0, 255, 0);      // parked

inline void set(MaterialLibrary& materials, const std::string& material, Color color) {
  if (!material.empty()) materials.get(material)->color = color;
}

// The state's colour by name, for scripts and bug reports: "white", "yellow", ... or "other".
inline std::string_view name(MaterialLibrary& materials, const std::string& material) {
  if (material.empty() || !materials.has(material)) return "none";
  const Color c = materials.get(material)->color;
  for (auto [color, word] :
       {std::pair{kWhite, "white"}, {kYellow, "yellow"}, {kBlue, "blue"}, {kRed, "red"}, {kGreen, "green"}})
    if (c == color) return word;
  return "other";
}

}  // namespace zv::game::marking
