// The car shapes every car is drawn with (the player's, racers, police, traffic and parked cars):
// a body lofted through cross-sections along its length, and the glasshouse above it.
#include <algorithm>
#include <array>
#include <cmath>

#include "render/MeshData.h"

namespace zv::render {

namespace {

// Stations along the body, rear (-0.5) to front (+0.5): the height of its top line (bonnet, boot
// and the rounded nose and tail), before the shape is fitted to the unit cube.
struct Station {
  float z, top;
};
constexpr std::array<Station, 15> kStations{{{-0.5f, 0.34f},
                                             {-0.49f, 0.4f},
                                             {-0.46f, 0.45f},
                                             {-0.41f, 0.485f},
                                             {-0.34f, 0.5f},
                                             {-0.2f, 0.5f},
                                             {0.0f, 0.5f},
                                             {0.15f, 0.495f},
                                             {0.25f, 0.485f},
                                             {0.33f, 0.465f},
                                             {0.4f, 0.435f},
                                             {0.45f, 0.4f},
                                             {0.48f, 0.355f},
                                             {0.495f, 0.31f},
                                             {0.5f, 0.27f}}};

// The cross-section from the left sill over the top to the right one, as shares of the half width
// (x) and of the height from sill to top (y): upright sides, a rounded shoulder, a crowned top.
struct SectionPoint {
  float x, y;
};
constexpr std::array<SectionPoint, 14> kSection{{{-0.97f, 0.0f},
                                                 {-1.0f, 0.35f},
                                                 {-0.99f, 0.62f},
                                                 {-0.95f, 0.82f},
                                                 {-0.86f, 0.94f},
                                                 {-0.66f, 0.99f},
                                                 {-0.25f, 1.0f},
                                                 {0.25f, 1.0f},
                                                 {0.66f, 0.99f},
                                                 {0.86f, 0.94f},
                                                 {0.95f, 0.82f},
                                                 {0.99f, 0.62f},
                                                 {1.0f, 0.35f},
                                                 {0.97f, 0.0f}}};
// Strips from here to the matching one on the right are the top, textured across the car; the
// others the sides, textured along it, as the body textures are drawn.
constexpr size_t kTopFrom = 4, kTopTo = kSection.size() - 5;

constexpr float kSill = 0.08f;  // the body's bottom above the wheels

float halfWidth(float z) {
  // Drawn in towards both ends: the corners rounded, seen from above.
  float t = clampTo((std::fabs(z) - 0.32f) / 0.18f, 0.0f, 1.0f);
  return 0.5f - 0.075f * t * t;
}

Vec3 sectionPoint(size_t station, size_t i) {
  const Station& s = kStations[station];
  return {kSection[i].x * halfWidth(s.z), kSill + kSection[i].y * (s.top - kSill), s.z};
}

void loftBody(MeshData& m) {
  constexpr size_t S = kStations.size(), P = kSection.size();
  // Smooth normals: each grid point's from the faces round it.
  std::array<std::array<Vec3, P>, S> normal{};
  for (size_t s = 0; s + 1 < S; ++s)
    for (size_t i = 0; i + 1 < P; ++i) {
      Vec3 a = sectionPoint(s, i), b = sectionPoint(s, i + 1), c = sectionPoint(s + 1, i);
      Vec3 n = cross(c - a, b - a);
      // Outwards: away from the body's middle line.
      Vec3 mid = (a + b + c) * (1.0f / 3) - Vec3{0, kSill, (a.z + c.z) * 0.5f};
      if (dot(n, mid) < 0) n = -n;
      for (auto [ss, ii] : {std::pair{s, i}, {s, i + 1}, {s + 1, i}, {s + 1, i + 1}}) normal[ss][ii] += n;
    }
  for (size_t i = 0; i + 1 < P; ++i) {
    bool top = i >= kTopFrom && i < kTopTo;
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (size_t s = 0; s < S; ++s)
      for (size_t k : {i, i + 1}) {
        Vec3 p = sectionPoint(s, k);
        Vec2 uv = top ? Vec2{p.x + 0.5f, p.z + 0.5f} : Vec2{p.z + 0.5f, p.y + 0.5f};
        addVertex(m, p, normal[s][k].normalized(), uv, Color::white(), kPainted);
      }
    for (uint32_t s = 0; s + 1 < S; ++s) {
      uint32_t a = first + 2 * s;
      addTri(m, a, a + 1, a + 3);
      addTri(m, a, a + 3, a + 2);
    }
  }
  // The nose and the tail, closed flat.
  for (size_t s : {size_t{0}, S - 1}) {
    Vec3 n{0, 0, kStations[s].z > 0 ? 1.0f : -1.0f};
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (size_t i = 0; i < P; ++i) {
      Vec3 p = sectionPoint(s, i);
      addVertex(m, p, n, {p.x + 0.5f, p.y + 0.5f}, Color::white(), kPainted);
    }
    for (uint32_t i = 1; i + 1 < P; ++i) addTri(m, first, first + i, first + i + 1);
  }
}

// A dark flared arch over each wheel, on both sides: a half ring just proud of the body.
void arches(MeshData& m) {
  const Color trim{0.05f, 0.05f, 0.055f, 1};
  constexpr int kSteps = 10;
  for (float axle : {-0.3f, 0.3f})
    for (float side : {-1.0f, 1.0f}) {
      for (int k = 0; k < kSteps; ++k) {
        auto at = [&](int j, float rz, float ry) {
          float a = kPi * static_cast<float>(j) / kSteps;
          float z = axle + rz * std::cos(a);
          return Vec3{side * (halfWidth(z) + 0.006f), kSill + ry * std::sin(a), z};
        };
        addQuad(m, at(k, 0.085f, 0.2f), at(k + 1, 0.085f, 0.2f), at(k + 1, 0.105f, 0.27f),
                at(k, 0.105f, 0.27f), {side, 0, 0}, trim, kUnpainted);
      }
    }
}

// Scales a shape whose parts stick out a little (lamps proud of a body) back into the unit cube.
void fitUnitCube(MeshData& m) {
  float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  for (auto& v : m.vertices) {
    const float p[3] = {v.px, v.py, v.pz};
    for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
  }
  float s[3];
  for (int i = 0; i < 3; ++i) s[i] = 0.5f / std::max({-lo[i], hi[i], 1e-6f});
  for (auto& v : m.vertices) v.px *= s[0], v.py *= s[1], v.pz *= s[2];
}

}  // namespace

void buildCarBody(MeshData& m) {
  // The body below the windows, with the wheels showing below its sill. The arches assume axles at
  // about 30 % of the length either side of the middle, where the car package's prefabs put them.
  Look paint = plainLook();
  Look dark{{0.06f, 0.06f, 0.07f, 1}, kUnpainted};
  loftBody(m);
  arches(m);
  // Below the sill: bumpers at the ends and the sills between the wheels.
  auto block = [&](float z0, float z1) {
    addProfilePrism(m, {{z0, -0.5f}, {z1, -0.5f}, {z1, kSill}, {z0, kSill}}, 0.47f, 0.49f,
                    {dark, paint, paint, paint}, paint, 0.05f);
  };
  block(-0.5f, -0.42f);
  block(-0.17f, 0.17f);
  block(0.42f, 0.5f);
  // The floor pan, set in, so that nothing shows through the arches.
  addBox(m, {0, -0.2f, 0}, {0.7f, 0.56f, 0.9f}, dark.color, dark.paint);
  // Lamps, just proud of the body: head lamps at the front, tail lamps at the back.
  Color head{1.0f, 0.97f, 0.85f, 1}, tail{0.85f, 0.05f, 0.05f, 1};
  for (float x : {-0.3f, 0.3f}) {
    addBox(m, {x, 0.17f, 0.5f}, {0.2f, 0.09f, 0.03f}, head, kSelfLit);
    addBox(m, {x, 0.22f, -0.5f}, {0.22f, 0.09f, 0.02f}, tail, kSelfLit);
  }
  fitUnitCube(m);
}

void buildCarCabin(MeshData& m) {
  // The glasshouse: a windscreen raked in two stages, side windows and a rear window of glass (the
  // material's colour and see-through setting), pillars and roof in a darker shade of it.
  Look glass = plainLook();
  Look roof{{0.55f, 0.55f, 0.58f, 1}, kPainted};
  addProfilePrism(
      m, {{0.5f, -0.5f}, {0.27f, 0.15f}, {0.1f, 0.5f}, {-0.3f, 0.5f}, {-0.44f, 0.05f}, {-0.5f, -0.5f}}, 0.5f,
      0.41f, {glass, glass, roof, glass, glass, roof}, glass, 0.03f);
  addProfilePrism(m, {{0.12f, 0.44f}, {0.1f, 0.5f}, {-0.28f, 0.5f}, {-0.3f, 0.44f}}, 0.425f, 0.41f,
                  {roof, roof, roof, roof}, roof, 0);
}

}  // namespace zv::render
