/*
 * Makes RGBA pixels on the CPU, from a name, from an image file or by shrinking a larger picture.
 * A name is tried against the branches here first and only then offered to the body and surface
 * builders, so a name shared with them resolves here. A branch hands a colour function to fill,
 * which calls it once per texel with the centre in 0..1 and the integer position, then clamps the
 * result to 8 bits. Nothing is cached, so the same name is drawn afresh on each call.
 */
#include "render/TextureData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "render/TextureNoise.h"

namespace zv::render {

namespace {

struct Rgb {
  float r, g, b;
};

float fractal(float u, float v, int base, int seed) {
  return fractalNoise(u, v, base, seed);
}

using Px = Texel;

template <typename F>
TextureData fill(int size, F colorAt) {
  return fillTexture(size, colorAt);
}

}  // namespace

TextureData placeholderTexture() {
  return fill(64, [](float u, float v, int, int) {
    bool on = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 == 0;
    return on ? Px{1, 0, 1, 1} : Px{0, 0, 0, 1};
  });
}

TextureData halfSize(const TextureData& t) {
  TextureData h;
  h.width = std::max(1, t.width / 2);
  h.height = std::max(1, t.height / 2);
  h.repeat = t.repeat;
  h.rgba.resize(static_cast<size_t>(h.width) * h.height * 4);
  // Clamping lets a side one texel long be halved: its second sample, at index 1, reads index 0
  // again instead of running past the row or the buffer.
  auto at = [&](int x, int y, int c) {
    return t
        .rgba[(static_cast<size_t>(std::min(y, t.height - 1)) * t.width + std::min(x, t.width - 1)) * 4 + c];
  };
  for (int y = 0; y < h.height; ++y)
    for (int x = 0; x < h.width; ++x)
      for (int c = 0; c < 4; ++c) {
        // Adding 2 before dividing by 4 rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11,
        // where plain division gives 10. Four times 255 still gives 255, so the cast cannot wrap.
        int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                  at(2 * x + 1, 2 * y + 1, c);
        h.rgba[(static_cast<size_t>(y) * h.width + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
  return h;
}

const std::vector<std::string>& proceduralTextureNames() {
  // Lists just the names with a branch of their own below; a new branch needs its entry here too.
  static const std::vector<std::string> names = {"checker", "asphalt", "grass",      "concrete",
                                                 "stripes", "arrow",   "noise",      "steeringwheel",
                                                 "circle",  "white",   "placeholder"};
  return names;
}

bool buildProceduralTexture(const std::string& name, TextureData& out) {
  if (name == "checker") {
    out = fill(256, [](float u, float v, int, int) {
      bool on = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 == 0;
      float c = on ? 0.92f : 0.55f;
      return Px{c, c, c, 1};
    });
  } else if (name == "asphalt") {
    out = fill(256, [](float u, float v, int x, int y) {
      float n = fractal(u, v, 8, 3) * 0.6f + hashNoise(x, y, 9) * 0.4f;
      float c = 0.26f + 0.14f * n;
      return Px{c, c, c * 1.03f, 1};
    });
  } else if (name == "grass") {
    out = fill(256, [](float u, float v, int x, int y) {
      float n = fractal(u, v, 4, 11), f = hashNoise(x, y, 5);
      return Px{0.22f + 0.1f * n, 0.42f + 0.18f * n + 0.06f * f, 0.16f + 0.06f * n, 1};
    });
  } else if (name == "concrete") {
    out = fill(256, [](float u, float v, int x, int y) {
      float n = fractal(u, v, 4, 21) * 0.7f + hashNoise(x, y, 2) * 0.3f;
      // The joint is cut on two sides only, as the neighbouring repeat supplies the other two.
      float c = 0.62f + 0.16f * n;
      // Expansion joints at the tile's edges.
      if (x < 2 || y < 2) c *= 0.7f;
      return Px{c, c * 0.99f, c * 0.96f, 1};
    });
  } else if (name == "stripes") {
    // Diagonal warning stripes (barriers, kerbs).
    out = fill(128, [](float u, float v, int, int) {
      // u + v spans 0..2, giving eight bands; crossing the tile shifts the index by four, an even
      // number, so stripes meet across the seam.
      bool on = static_cast<int>(std::floor((u + v) * 4)) % 2 == 0;
      return on ? Px{0.95f, 0.8f, 0.1f, 1} : Px{0.1f, 0.1f, 0.1f, 1};
    });
  } else if (name == "arrow") {
    // A white chevron pointing along +v on transparent ground (direction signs, scrolling guides).
    out = fill(128, [](float u, float v, int, int) {
      float d = std::fabs(u - 0.5f);
      // At the middle the lit part is v 0.55 to 0.75; at d = 0.4 it has slid down to 0.15 to 0.35.
      float band = v - (0.75f - d);
      bool on = band > -0.2f && band < 0.0f && d < 0.4f;
      // Clear texels stay white because halfSize averages colour apart from alpha, and black would
      // darken the edges.
      return on ? Px{1, 1, 1, 1} : Px{1, 1, 1, 0};
    });
  } else if (name == "noise") {
    out = fill(128, [](float u, float v, int, int) {
      float n = fractal(u, v, 4, 7);
      return Px{n, n, n, 1};
    });
  } else if (name == "steeringwheel") {
    // A rim with three spokes and a hub, on transparent ground; the on-screen steering wheel.
    out = fill(256, [](float u, float v, int, int) {
      float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy);
      float ang = std::atan2(dy, dx);  // 0 to the right, y down
      // The remainder wraps the angle, so -3.1 counts as close to pi; times r it becomes an arc
      // length, which keeps spokes evenly wide.
      auto near = [&](float a) { return std::fabs(std::remainder(ang - a, 2 * 3.14159265f)) * r < 0.035f; };
      bool rim = r > 0.38f && r < 0.48f;
      bool hub = r < 0.12f;
      bool spoke = r < 0.4f && (near(0) || near(3.14159265f) || near(3.14159265f / 2));
      bool mark = r > 0.38f && r < 0.48f && std::fabs(dx) < 0.03f && dy < 0;  // top-centre marker
      // Tested first, since the marker lies inside the rim.
      if (mark) return Px{0.95f, 0.75f, 0.1f, 1};
      if (rim || hub || spoke) {
        float shadeV = 0.18f + 0.12f * (1 - v);
        return Px{shadeV, shadeV, shadeV * 1.1f, 0.95f};
      }
      return Px{0, 0, 0, 0};
    });
    // Returning here skips the shared repeat = true at the end.
    out.repeat = false;
    return true;
  } else if (name == "circle") {
    // A disc with a soft edge (round buttons, map icons).
    out = fill(128, [](float u, float v, int, int) {
      float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
      // Opaque up to r = 0.484, then fading to 0 at 0.5, about two texels.
      float a = std::clamp((0.5f - r) * 64, 0.0f, 1.0f);
      return Px{1, 1, 1, a};
    });
    out.repeat = false;
    return true;
  } else if (name == "white") {
    out = fill(4, [](float, float, int, int) { return Px{1, 1, 1, 1}; });
  } else if (name == "placeholder") {
    out = placeholderTexture();
  } else if (buildBodyTexture(name, out) || buildSurfaceTexture(name, out)) {
    return true;
  } else {
    return false;
  }
  out.repeat = true;
  return true;
}

bool loadImageFile(const std::string& path, TextureData& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!decodeImage(bytes.data(), bytes.size(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace zv::render
