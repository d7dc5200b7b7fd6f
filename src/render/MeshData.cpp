#include "render/MeshData.h"

#include <algorithm>
#include <cmath>

namespace zv::render {

namespace {

uint8_t channel(float v) {
  return static_cast<uint8_t>(std::lround(clampTo(v, 0.0f, 1.0f) * 255.0f));
}

// A profile point of a solid of revolution: `a` along the axis, `r` from it; an optional normal in
// the same (axial, radial) terms makes the surface smooth across profile points (spheres).
struct LathePoint {
  float a, r;
  float na = 0, nr = 0;
  bool smooth = false;
};

// Turns a profile round the y axis (or the x axis for wheels). `look(strip, segment)` colours
// each face; normals are smooth round the axis.
template <typename LookFn>
void lathe(MeshData& m, const std::vector<LathePoint>& profile, int segments, bool axisX, LookFn look) {
  auto place = [&](float a, float r, float angle) {
    float c = std::cos(angle) * r, s = std::sin(angle) * r;
    return axisX ? Vec3{a, c, s} : Vec3{c, a, s};
  };
  auto dir = [&](float na, float nr, float angle) {
    float c = std::cos(angle) * nr, s = std::sin(angle) * nr;
    return (axisX ? Vec3{na, c, s} : Vec3{c, na, s}).normalized();
  };
  float total = 0;
  std::vector<float> along{0};
  for (size_t i = 1; i < profile.size(); ++i) {
    total += std::hypot(profile[i].a - profile[i - 1].a, profile[i].r - profile[i - 1].r);
    along.push_back(total);
  }
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const LathePoint& p = profile[i];
    const LathePoint& q = profile[i + 1];
    // The strip's own normal: the profile direction turned outwards.
    float da = q.a - p.a, dr = q.r - p.r;
    float fa = -dr, fr = da;
    for (int j = 0; j < segments; ++j) {
      float a0 = 2 * kPi * j / segments, a1 = 2 * kPi * (j + 1) / segments;
      Look lk = look(static_cast<int>(i), j);
      auto vert = [&](const LathePoint& lp, float angle, float v) {
        Vec3 n = lp.smooth ? dir(lp.na, lp.nr, angle) : dir(fa, fr, angle);
        return addVertex(m, place(lp.a, lp.r, angle), n, {angle / (2 * kPi), v / std::max(total, 1e-6f)},
                         lk.color, lk.paint);
      };
      uint32_t v0 = vert(p, a0, along[i]), v1 = vert(p, a1, along[i]);
      uint32_t v2 = vert(q, a1, along[i + 1]), v3 = vert(q, a0, along[i + 1]);
      if (p.r > 1e-6f) addTri(m, v0, v1, v2);
      if (q.r > 1e-6f) addTri(m, v0, v2, v3);
    }
  }
}

// Facets round a turn, and rings from pole to pole, of the round shapes at each detail. Far keeps
// every facet within kFarOutlineError of the circle: 1 - cos(180° / 12).
int roundSegments(Detail d) {
  return d == Detail::Far ? 12 : 24;
}
int sphereRings(Detail d) {
  return d == Detail::Far ? 6 : 16;
}

void buildCylinder(MeshData& m, float topRadius, Detail detail) {
  lathe(m, {{-0.5f, 0}, {-0.5f, 0.5f}, {0.5f, topRadius}, {0.5f, 0}}, roundSegments(detail), false,
        [](int, int) { return plainLook(); });
}

void buildSphere(MeshData& m, float straight, Detail detail) {
  // `straight` is the length of the cylinder between the two half spheres (a capsule).
  std::vector<LathePoint> prof;
  const int rings = sphereRings(detail);
  float capScale = (1.0f - straight) * 0.5f;  // the half spheres share what is left of the height
  for (int k = 0; k <= rings; ++k) {
    float t = -kPi / 2 + kPi * k / rings;
    float s = std::sin(t), c = std::cos(t);
    float centre = k <= rings / 2 ? -straight / 2 : straight / 2;
    prof.push_back({centre + capScale * s, 0.5f * c, s, c, true});
    if (straight > 0 && k == rings / 2) prof.push_back({straight / 2 + capScale * s, 0.5f * c, s, c, true});
  }
  lathe(m, prof, roundSegments(detail), false, [](int, int) { return plainLook(); });
}

void buildWheel(MeshData& m, Detail detail) {
  // Around the x axis (the axle): a black tyre with rounded shoulders, and on each side a rim
  // set into it with five spokes, so that a turning wheel is seen to turn.
  // The tyre takes the material's colour (prefabs colour wheels near black); the rim keeps its
  // silver so the spokes show on any tyre.
  const Look tyre{{0.12f, 0.12f, 0.13f, 1}, kPainted};
  const Look wall{{0.16f, 0.16f, 0.17f, 1}, kPainted};
  const Look rim{{0.78f, 0.79f, 0.8f, 1}, kUnpainted};
  const Look gap{{0.07f, 0.07f, 0.08f, 1}, kUnpainted};
  std::vector<LathePoint> prof;
  for (float side : {-1.0f, 1.0f}) {
    std::vector<LathePoint> half = {{0.46f, 0},    {0.46f, 0.07f}, {0.46f, 0.27f}, {0.46f, 0.32f},
                                    {0.5f, 0.32f}, {0.5f, 0.40f},  {0.47f, 0.47f}, {0.40f, 0.5f}};
    if (side < 0) {
      for (auto& p : half) prof.push_back({-p.a, p.r});
    } else {
      for (auto it = half.rbegin(); it != half.rend(); ++it) prof.push_back({it->a, it->r});
    }
  }
  // Far has half the facets (each within kFarOutlineError of the circle: 1 - cos(180° / 20)); its
  // spokes keep their width as one facet of rim and one of rim and gap mixed half and half.
  const bool far = detail == Detail::Far;
  const int segments = far ? 20 : 40;
  const Look halfSpoke{{(rim.color.r + gap.color.r) * 0.5f, (rim.color.g + gap.color.g) * 0.5f,
                        (rim.color.b + gap.color.b) * 0.5f, 1},
                       kUnpainted};
  lathe(m, prof, segments, true, [&](int strip, int seg) -> Look {
    // Strips from the left hub: 0 hub, 1 spokes, 2 lip, 3 lip wall, 4 sidewall, 5..6 shoulder,
    // 7 tread, then the same mirrored.
    int s = strip <= 7 ? strip : 14 - strip;
    if (s == 1 && far) return seg % 4 == 0 ? rim : seg % 4 == 1 ? halfSpoke : gap;
    if (s == 1) return (seg % 8) < 3 ? rim : gap;
    if (s == 0 || s == 2) return rim;
    if (s == 3 || s == 4) return wall;
    return tyre;
  });
}

void buildWedge(MeshData& m) {
  // A ramp rising along +z: no height at z = -0.5, full height at z = +0.5.
  Look w = plainLook();
  addProfilePrism(m, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, 0.5f, 0.5f, {w, w, w}, w, 0);
}

}  // namespace

uint32_t addVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv, Color c, uint8_t paint) {
  m.vertices.push_back(
      {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, channel(c.r), channel(c.g), channel(c.b), paint});
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound counter-clockwise seen from the side its vertex normals point to, so that
// every shape can list its corners in whatever order is natural to it.
void addTri(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  auto pos = [&](uint32_t i) { return Vec3{m.vertices[i].px, m.vertices[i].py, m.vertices[i].pz}; };
  auto nrm = [&](uint32_t i) { return Vec3{m.vertices[i].nx, m.vertices[i].ny, m.vertices[i].nz}; };
  Vec3 face = cross(pos(b) - pos(a), pos(c) - pos(a));
  if (dot(face, nrm(a) + nrm(b) + nrm(c)) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void addQuad(MeshData& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n, Color c, uint8_t paint) {
  uint32_t a = addVertex(m, p0, n, {0, 0}, c, paint);
  uint32_t b = addVertex(m, p1, n, {1, 0}, c, paint);
  uint32_t d = addVertex(m, p2, n, {1, 1}, c, paint);
  uint32_t e = addVertex(m, p3, n, {0, 1}, c, paint);
  addTri(m, a, b, d);
  addTri(m, a, d, e);
}

float MeshData::radius() const {
  float r2 = 0;
  for (auto& v : vertices) r2 = std::max(r2, v.px * v.px + v.py * v.py + v.pz * v.pz);
  return std::sqrt(r2);
}

void addBox(MeshData& m, Vec3 c, Vec3 s, Color col, uint8_t paint) {
  Vec3 h = s * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n{axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
      // Two directions spanning the face.
      Vec3 u = axis == 0 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
      Vec3 v = axis == 1 ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
      Vec3 fc = c + Vec3{n.x * h.x, n.y * h.y, n.z * h.z};
      Vec3 du{u.x * h.x, u.y * h.y, u.z * h.z}, dv{v.x * h.x, v.y * h.y, v.z * h.z};
      addQuad(m, fc - du - dv, fc + du - dv, fc + du + dv, fc - du + dv, n, col, paint);
    }
}

void addProfilePrism(MeshData& m, const std::vector<Vec2>& prof, float halfLow, float halfHigh,
                     const std::vector<Look>& strips, Look side, float endTaper) {
  float lo = prof[0].y, hi = prof[0].y;
  Vec2 centre{};
  for (auto& p : prof) {
    lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    centre = centre + p * (1.0f / prof.size());
  }
  auto halfAt = [&](float y) {
    return hi > lo ? halfLow + (halfHigh - halfLow) * (y - lo) / (hi - lo) : halfLow;
  };
  // Rounded corners seen from above: the last stretch towards either end draws in by `endTaper`.
  auto half = [&](float y, float z) {
    float t = clampTo((std::fabs(z) - 0.36f) / 0.14f, 0.0f, 1.0f);
    return halfAt(y) - endTaper * t * t;
  };
  size_t n = prof.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = prof[i], q = prof[(i + 1) % n];
    Vec3 a{-half(p.y, p.x), p.y, p.x}, b{half(p.y, p.x), p.y, p.x}, c{half(q.y, q.x), q.y, q.x},
        d{-half(q.y, q.x), q.y, q.x};
    Vec3 nrm = cross(b - a, d - a).normalized();
    // Outwards is away from the profile's centre.
    Vec2 mid = (p + q) * 0.5f - centre;
    if (nrm.z * mid.x + nrm.y * mid.y < 0) nrm = -nrm;
    const Look& lk = strips[i % strips.size()];
    addQuad(m, a, b, c, d, nrm, lk.color, lk.paint);
  }
  for (float sx : {-1.0f, 1.0f}) {
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (auto& p : prof) {
      Vec3 pos{sx * half(p.y, p.x), p.y, p.x};
      // The side leans in when the top is narrower: its normal leans up with it.
      Vec3 nrm = Vec3{sx, (halfLow - halfHigh) / std::max(hi - lo, 1e-6f), 0}.normalized();
      addVertex(m, pos, nrm, {p.x + 0.5f, p.y + 0.5f}, side.color, side.paint);
    }
    for (uint32_t i = 1; i + 1 < n; ++i) addTri(m, first, first + i, first + i + 1);
  }
}

bool hasFarDetail(const std::string& name) {
  return name == "cylinder" || name == "cone" || name == "sphere" || name == "capsule" || roundAboutX(name);
}

bool roundAboutX(const std::string& name) {
  return name == "wheel";
}

bool buildMesh(const std::string& name, MeshData& m, Detail detail) {
  m = {};
  Look w = plainLook();
  if (name == "box") {
    addBox(m, {}, {1, 1, 1}, w.color, w.paint);
  } else if (name == "plane") {
    addQuad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}, w.color,
            w.paint);
  } else if (name == "cylinder") {
    buildCylinder(m, 0.5f, detail);
  } else if (name == "cone") {
    buildCylinder(m, 0.0f, detail);
  } else if (name == "sphere") {
    buildSphere(m, 0, detail);
  } else if (name == "capsule") {
    buildSphere(m, 0.5f, detail);
  } else if (name == "wedge") {
    buildWedge(m);
  } else if (name == "wheel") {
    buildWheel(m, detail);
  } else if (name == "carbody") {
    buildCarBody(m);
  } else if (name == "carcabin") {
    buildCarCabin(m);
  } else {
    addBox(m, {}, {1, 1, 1}, w.color, w.paint);
    return false;
  }
  return true;
}

const std::vector<std::string>& meshNames() {
  static const std::vector<std::string> names = {"box",     "plane", "cylinder", "cone",    "sphere",
                                                 "capsule", "wedge", "wheel",    "carbody", "carcabin"};
  return names;
}

}  // namespace zv::render
