#pragma once
// The repeatable noise the textures built in code are drawn with: the same picture on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/net/ImageDecode.h"

namespace zv::render {

// 0..1 from a lattice point and a seed.
inline float hashNoise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// Value noise that wraps at `period` cells, so the texture tiles without a seam.
inline float smoothNoise(float x, float y, int period, int seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  auto at = [&](int xi, int yi) {
    return hashNoise(((xi % period) + period) % period, ((yi % period) + period) % period, seed);
  };
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// Octaves of value noise over a unit square (u, v in 0..1) that tiles; `base` cells across the
// first octave, each next one twice as fine and half as strong.
inline float fractalNoise(float u, float v, int base, int seed, int octaves = 4) {
  float sum = 0, amp = 0.5f, total = 0;
  for (int o = 0; o < octaves; ++o) {
    int period = base << o;
    sum += amp * smoothNoise(u * period, v * period, period, seed + o);
    total += amp;
    amp *= 0.5f;
  }
  return sum / total;
}

struct Texel {
  float r, g, b, a;
};

// A square texture of `size` texels, each the 0..1 colour `texelAt(u, v, x, y)` gives at its centre.
template <typename F>
TextureData fillTexture(int size, F texelAt) {
  TextureData t;
  t.width = t.height = size;
  t.rgba.resize(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
      Texel c = texelAt(u, v, x, y);
      uint8_t* p = &t.rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
      p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
      p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
      p[3] = static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255);
    }
  return t;
}

}  // namespace zv::render
