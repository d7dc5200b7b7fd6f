// The twelve body textures, built in code: patterns a player lays over a car's paint. They are
// drawn in greys and strong colours on a white ground, so a white body shows them as they are.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render/TextureData.h"

namespace zv::render {

namespace {

struct Px {
  float r, g, b;
};

constexpr float kPi = 3.14159265f;
constexpr Px kWhite{0.95f, 0.95f, 0.95f}, kBlack{0.08f, 0.08f, 0.09f};

// Repeatable pseudo-random value from 0 to 1 inclusive for a lattice point. Unsigned arithmetic
// lets the products wrap without undefined behaviour, and the low 24 bits fit a float exactly.
float hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// Value noise wrapping at `period` cells, so the pattern tiles.
float noise(float u, float v, int period, int seed) {
  float x = u * period, y = v * period;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  // The double modulo also brings negative cells into range. With period 4 and u = 0.9, x is 3.6,
  // so the right-hand neighbour is cell 4, which wraps to cell 0 and meets the left edge.
  auto at = [&](int xi, int yi) {
    return hash((xi % period + period) % period, (yi % period + period) % period, seed);
  };
  // Smoothstep weights have zero slope at the cell borders, which hides the lattice: 0.25 becomes
  // 0.15625.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Three octaves weighted 4, 2 and 1; dividing by their sum, 7, keeps the result in 0..1. Doubling
// a whole base keeps each octave tiling, and the shifted seeds keep the octaves from repeating one
// another.
float fractal(float u, float v, int base, int seed) {
  return (noise(u, v, base, seed) * 4 + noise(u, v, base * 2, seed + 1) * 2 +
          noise(u, v, base * 4, seed + 2)) /
         7;
}

// Sine with a period of 1 in t, moved from -1..1 to 0..1.
float wave(float t) {
  return 0.5f + 0.5f * std::sin(t * 2 * kPi);
}

Px mix(Px a, Px b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

using Pattern = Px (*)(float u, float v);

Px stripes(float u, float) {
  // Two racing stripes down the middle.
  float d = std::fabs(u - 0.5f);
  // The bands cover u from 0.36 to 0.46 and from 0.54 to 0.64.
  return (d > 0.04f && d < 0.14f) ? Px{0.1f, 0.2f, 0.75f} : kWhite;
}
Px flames(float u, float v) {
  // The sine makes three tongues across u, slanted by v, and the noise roughens them. The value
  // grows with v, so the colours run from red at low v to white; the tests below must stay in
  // falling order.
  float lick = v + 0.18f * std::sin(u * 6 * kPi + v * 4) + 0.12f * fractal(u, v, 4, 3);
  if (lick > 0.78f) return kWhite;
  if (lick > 0.62f) return {0.98f, 0.85f, 0.1f};
  if (lick > 0.45f) return {0.98f, 0.45f, 0.05f};
  return {0.8f, 0.08f, 0.05f};
}
Px camo(float u, float v) {
  // The tests run upwards and each relies on the one before having failed: 0.45 gets the second
  // colour.
  float n = fractal(u, v, 4, 11);
  if (n < 0.38f) return {0.22f, 0.26f, 0.14f};
  if (n < 0.5f) return {0.42f, 0.45f, 0.26f};
  if (n < 0.62f) return {0.55f, 0.48f, 0.32f};
  return {0.16f, 0.14f, 0.1f};
}
Px checker(float u, float v) {
  // Eight by eight fields; an even sum is black, so u = 0.3, v = 0.05 (column 2, row 0) is black.
  bool on = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 == 0;
  return on ? kBlack : kWhite;
}
Px carbon(float u, float v) {
  int cx = static_cast<int>(u * 32), cy = static_cast<int>(v * 32);
  float fu = u * 32 - cx, fv = v * 32 - cy;
  // Neighbouring threads alternate direction, like a weave. Half a wave spans each cell, so sheen
  // goes 0.5, 1, 0.5 and the grey runs from 0.14 at the cell's edge to 0.2 in its middle.
  bool weft = (cx + cy) % 2 == 0;
  float sheen = weft ? wave(fu * 0.5f) : wave(fv * 0.5f);
  float c = 0.08f + 0.12f * sheen;
  return {c, c, c * 1.1f};
}
Px tiger(float u, float v) {
  // Seven stripes across u; the noise shifts their phase by up to a quarter period, which makes
  // the edges wander.
  float s = std::sin((u * 7 + 0.25f * fractal(u, v, 4, 5)) * 2 * kPi);
  return s > 0.55f ? kBlack : Px{0.95f, 0.55f, 0.1f};
}
Px zebra(float u, float v) {
  // Nine bands along v, bent by two sine waves across u and roughened by noise.
  float s = std::sin((v * 9 + 0.35f * std::sin(u * 4 * kPi) + 0.2f * fractal(u, v, 4, 7)) * 2 * kPi);
  return s > 0.1f ? kBlack : kWhite;
}
Px hexagons(float u, float v) {
  // A honeycomb: distance to the nearest of two offset lattices of cell centres.
  float x = u * 8, y = v * 8 * 1.1547f;
  auto dist = [](float px, float py) {
    float gx = std::round(px), gy = std::round(py);
    return std::hypot(px - gx, py - gy);
  };
  // Adding 0.5 to both coordinates puts the second lattice's centres midway between those of the
  // first.
  float d = std::min(dist(x, y), dist(x + 0.5f, y + 0.5f));
  return d > 0.42f ? kBlack : Px{0.2f, 0.7f, 0.6f};
}
Px dots(float u, float v) {
  // Offsets from the centre of a cell in a 10 by 10 grid. The test compares squares, so 0.09 means
  // a radius of 0.3 cells.
  float fx = u * 10 - std::floor(u * 10) - 0.5f, fy = v * 10 - std::floor(v * 10) - 0.5f;
  return fx * fx + fy * fy < 0.09f ? Px{0.85f, 0.1f, 0.45f} : kWhite;
}
Px lightning(float u, float v) {
  // Zig-zag bolts across the body.
  float zig = std::fabs(std::fmod(v * 6, 2.0f) - 1.0f) * 0.16f;
  // Distance from the centre line of the nearest bolt, which repeats every 0.33 in u. Below 0.025
  // is the yellow core, and up to 0.04 its blue rim.
  float d = std::fabs(std::fmod(u + zig + 1.0f, 0.33f) - 0.165f);
  if (d < 0.025f) return {1.0f, 0.92f, 0.2f};
  if (d < 0.04f) return {0.1f, 0.2f, 0.6f};
  return mix(kWhite, {0.7f, 0.8f, 1.0f}, v);
}
Px waves(float u, float v) {
  // Six waves along v; the inner sine moves them by at most 0.15 of a period.
  float s = wave(v * 6 + 0.15f * std::sin(u * 4 * kPi));
  return mix({0.05f, 0.3f, 0.7f}, {0.5f, 0.85f, 0.95f}, s);
}
Px racing(float u, float v) {
  // A roundel with side bands, as race cars carry their number.
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy);
  // The roundel is tested before the bands so that it covers them where they cross the middle.
  if (r < 0.18f) return kWhite;
  if (r < 0.2f) return kBlack;
  if (std::fabs(dy) < 0.06f) return {0.85f, 0.1f, 0.1f};
  if (std::fabs(dy) < 0.09f) return kWhite;
  return {0.1f, 0.45f, 0.2f};
}

struct BodyTexture {
  const char* name;
  Pattern pattern;
};

// This order is the order bodyTextureNames() returns.
constexpr BodyTexture kTextures[] = {
    {"bodystripes", stripes}, {"bodyflames", flames},       {"bodycamo", camo},   {"bodychecker", checker},
    {"bodycarbon", carbon},   {"bodytiger", tiger},         {"bodyzebra", zebra}, {"bodyhexagons", hexagons},
    {"bodydots", dots},       {"bodylightning", lightning}, {"bodywaves", waves}, {"bodyracing", racing},
};

}  // namespace

// Built at the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<std::string>& bodyTextureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& t : kTextures) n.emplace_back(t.name);
    return n;
  }();
  return names;
}

// An unknown name returns false and leaves out untouched.
bool buildBodyTexture(const std::string& name, TextureData& out) {
  for (const auto& t : kTextures) {
    if (name != t.name) continue;
    constexpr int kSize = 256;
    out.width = out.height = kSize;
    out.repeat = true;
    out.rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Sampling at pixel centres keeps u and v strictly between 0 and 1 (0.00195 to 0.99805),
        // so the checker's column and row never reach 8.
        Px c = t.pattern((x + 0.5f) / kSize, (y + 0.5f) / kSize);
        uint8_t* p = &out.rgba[(static_cast<size_t>(y) * kSize + x) * 4];
        p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
        p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
        p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
        p[3] = 255;
      }
    return true;
  }
  return false;
}

}  // namespace zv::render
