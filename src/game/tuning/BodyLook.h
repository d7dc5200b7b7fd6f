#pragma once
// The body's paint and texture as the progress store keeps them per car: "paintc" holds the colour
// as 0xRRGGBB (0 the car's own colour; pure black is kept as 0x000001), "cartexp" the texture
// number (0 none). The twelve textures are built in code by the renderer under these names.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace zv::game {

inline constexpr int kBodyTextures = 12;
inline constexpr std::array<std::string_view, kBodyTextures> kBodyTextureNames = {
    "bodystripes", "bodyflames",   "bodycamo", "bodychecker",   "bodycarbon", "bodytiger",
    "bodyzebra",   "bodyhexagons", "bodydots", "bodylightning", "bodywaves",  "bodyracing"};

inline constexpr int kOwnColour = 0;

inline int bodyColourCode(Color c) {
  auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

inline int encodeColour(Color c) {
  int rgb = bodyColourCode(c);
  return rgb == 0 ? 1 : rgb;
}

inline Color decodeColour(int rgb) {
  return Color::rgb8((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

}  // namespace zv::game
