// The surfaces of the world, built in code and laid by world position (Material::worldTile): road,
// worn paint, gravel, turf, paving, kerb, brick, facade, windows, water, metal and glass. They are
// detail around a mean near white, so a surface keeps the colour its material gives it and the
// texture adds grain, joints and wear. The crowd on the stands is the one picture of its own.
#include <algorithm>
#include <cmath>

#include "render/TextureData.h"
#include "render/TextureNoise.h"

namespace zv::render {

namespace {

constexpr int kSize = 256;  // texels across

Texel grey(float c) {
  return {c, c, c, 1};
}

// The distance from (u, v) to the nearest of `cells` × `cells` jittered points, in cells, and the
// hash of that point's cell: pebbles, flagstones, clumps.
float cellular(float u, float v, int cells, int seed, float& id) {
  float x = u * cells, y = v * cells, best = 9;
  int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int gx = ((cx + i) % cells + cells) % cells, gy = ((cy + j) % cells + cells) % cells;
      float px = cx + i + hashNoise(gx, gy, seed), py = cy + j + hashNoise(gx, gy, seed + 1);
      float d = std::hypot(x - px, y - py);
      if (d < best) {
        best = d;
        id = hashNoise(gx, gy, seed + 2);
      }
    }
  return best;
}

Texel road(float u, float v, int x, int y) {
  // Fine grain with light and dark stones in it, and broad patches of older, greyer tar.
  float grain = fractalNoise(u, v, 16, 31, 3), speck = hashNoise(x, y, 32);
  float c = 0.84f + 0.2f * grain;
  if (speck > 0.94f) c += 0.22f;
  if (speck < 0.05f) c -= 0.2f;
  float tar = fractalNoise(u, v, 2, 33, 2);
  c *= tar < 0.42f ? 0.9f : 1.0f;
  return {c, c, c * 1.02f, 1};
}

Texel paint(float u, float v, int x, int y) {
  // Worn by tyres: patches where the road shows through, and specks.
  float wear = fractalNoise(u, v, 6, 41, 3), speck = hashNoise(x, y, 42);
  float c = wear < 0.4f ? 0.45f + wear : 1.0f;
  if (speck > 0.9f) c *= 0.7f;
  return grey(c);
}

Texel gravel(float u, float v, int, int) {
  float id = 0, d = cellular(u, v, 24, 51, id);
  float stone = 0.75f + 0.4f * id;
  // Dark gaps between the stones, each stone rounded by its distance from its middle.
  float c = stone * (1.05f - 0.45f * d * d);
  return {c * (0.98f + 0.06f * id), c, c * (1.02f - 0.06f * id), 1};
}

Texel turf(float u, float v, int x, int y) {
  float clump = fractalNoise(u, v, 4, 61, 3), blade = hashNoise(x, y / 3, 62);
  float c = 0.78f + 0.25f * clump + 0.12f * (blade - 0.5f);
  // Drier, yellower patches.
  float dry = std::clamp((fractalNoise(u, v, 2, 63, 2) - 0.55f) * 3, 0.0f, 1.0f);
  return {c * (1 + 0.25f * dry), c * (1 + 0.05f * dry), c * (1 - 0.2f * dry), 1};
}

Texel paving(float u, float v, int x, int y) {
  // Four slabs each way, each its own shade, with dark joints.
  int sx = static_cast<int>(u * 4), sy = static_cast<int>(v * 4);
  float fu = u * 4 - sx, fv = v * 4 - sy;
  float c = 0.86f + 0.12f * hashNoise(sx, sy, 71) + 0.1f * fractalNoise(u, v, 8, 72, 3) +
            0.06f * (hashNoise(x, y, 73) - 0.5f);
  if (fu < 0.025f || fv < 0.025f) c *= 0.8f;
  return grey(c);
}

Texel kerb(float u, float v, int x, int y) {
  // Painted concrete blocks a metre long, their edges worn.
  float fu = u * 4 - std::floor(u * 4);
  float c = 0.9f + 0.12f * fractalNoise(u, v, 8, 81, 3) + 0.05f * (hashNoise(x, y, 82) - 0.5f);
  if (fu < 0.025f) c *= 0.6f;
  return grey(c);
}

Texel brick(float u, float v, int x, int y) {
  // Eighteen courses and six bricks a course, every other course half a brick on.
  float rows = v * 18, row = std::floor(rows);
  float cols = u * 6 + (static_cast<int>(row) % 2 ? 0.5f : 0.0f), col = std::floor(cols);
  float fu = cols - col, fv = rows - row;
  if (fu < 0.04f || fv < 0.1f) return grey(1.1f);  // mortar
  float tone = hashNoise(static_cast<int>(col) % 6, static_cast<int>(row), 91);
  float c = 0.78f + 0.24f * tone + 0.06f * (hashNoise(x, y, 92) - 0.5f);
  return {c * (1 + 0.06f * tone), c, c * (0.96f - 0.05f * tone), 1};
}

Texel facade(float u, float v, int x, int y) {
  // Four storeys and four bays of plaster: a ledge at every floor, faint joints between bays and
  // a weathering that runs down the wall.
  float fv = v * 4 - std::floor(v * 4), fu = u * 4 - std::floor(u * 4);
  float c = 0.9f + 0.1f * fractalNoise(u, v, 8, 101, 3) + 0.04f * (hashNoise(x, y, 102) - 0.5f);
  c -= 0.08f * smoothNoise(u * 16, v * 2, 16, 103);
  if (fv < 0.05f)
    c *= 0.72f;
  else if (fv < 0.08f)
    c *= 1.12f;
  if (fu < 0.015f) c *= 0.88f;
  return grey(c);
}

Texel windows(float u, float v, int, int) {
  // Four storeys and four bays of panes in dark frames; the sky's reflection brightens each pane
  // towards its top. Some panes are rooms lit at night, marked by an alpha a little short of one.
  int bay = static_cast<int>(u * 4), floor = static_cast<int>(v * 4);
  float fu = u * 4 - bay, fv = v * 4 - floor;
  bool frame = fu < 0.08f || fu > 0.92f || std::fabs(fu - 0.5f) < 0.025f;
  if (frame) return {0.45f, 0.45f, 0.48f, 1};
  float sheen = 0.75f + 0.35f * fv + 0.1f * (hashNoise(bay, floor, 111) - 0.5f);
  float lit = hashNoise(bay * 2 + (fu > 0.5f), floor, 112) < 0.45f ? 0.8f : 1.0f;
  return {sheen * 0.92f, sheen * 0.98f, sheen * 1.08f, lit};
}

Texel water(float u, float v, int, int) {
  // Ripples: crossing swells with a finer chop.
  float a = std::sin((u * 3 + fractalNoise(u, v, 4, 121, 2) * 0.8f) * 2 * 3.14159265f);
  float b = std::sin((v * 5 + fractalNoise(u, v, 4, 122, 2) * 0.8f) * 2 * 3.14159265f);
  float c = 0.92f + 0.06f * a * b + 0.08f * (fractalNoise(u, v, 16, 123, 2) - 0.5f);
  return {c, c * 1.01f, c * 1.03f, 1};
}

Texel metal(float u, float v, int x, int y) {
  // Brushed along u.
  float streak = smoothNoise(u * 4, v * 96, 4 * 96 / 4, 131) * 0.6f + hashNoise(x / 8, y, 132) * 0.4f;
  return grey(0.86f + 0.16f * streak);
}

Texel glass(float u, float v, int, int) {
  // Nearly clear, with faint streaks of dirt running down.
  float streak = smoothNoise(u * 32, v * 2, 32, 141);
  return grey(0.94f + 0.06f * (1 - v) * streak);
}

Texel crowd(float u, float v, int, int) {
  // Spectators: four rows a repeat, eight a row, each a shirt of its own colour under a head, on the
  // dark of the seats behind them.
  int col = static_cast<int>(u * 8), row = static_cast<int>(v * 4);
  float fu = u * 8 - col - 0.5f, fv = v * 4 - row;
  float shift = (hashNoise(col, row, 151) - 0.5f) * 0.12f;
  float hx = fu - shift, hy = fv - 0.72f;
  if (hx * hx + hy * hy * 1.3f < 0.018f) {
    float skin = 0.55f + 0.4f * hashNoise(col, row, 152);
    return {skin, skin * 0.78f, skin * 0.62f, 1};
  }
  if (std::fabs(hx) < 0.3f && fv > 0.1f && fv < 0.6f) {
    float r = hashNoise(col, row, 153), g = hashNoise(col, row, 154), b = hashNoise(col, row, 155);
    return {0.25f + 0.75f * r, 0.25f + 0.75f * g, 0.25f + 0.75f * b, 1};
  }
  return grey(0.22f);
}

struct Surface {
  const char* name;
  Texel (*texel)(float u, float v, int x, int y);
};

constexpr Surface kSurfaces[] = {
    {"road", road},   {"paint", paint}, {"gravel", gravel}, {"turf", turf},       {"paving", paving},
    {"kerb", kerb},   {"brick", brick}, {"facade", facade}, {"windows", windows}, {"water", water},
    {"metal", metal}, {"glass", glass}, {"crowd", crowd}};

}  // namespace

const std::vector<std::string>& surfaceTextureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Surface& s : kSurfaces) n.emplace_back(s.name);
    return n;
  }();
  return names;
}

bool buildSurfaceTexture(const std::string& name, TextureData& out) {
  for (const Surface& s : kSurfaces)
    if (name == s.name) {
      out = fillTexture(kSize, s.texel);
      out.repeat = true;
      return true;
    }
  return false;
}

}  // namespace zv::render
