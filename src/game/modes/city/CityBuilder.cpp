/*
 * Puts the whole city together once, when the component wakes: ground first, then each block of
 * the grid, then lamps, ramps, harbour and, if wanted, the respawn volumes. Places and sizes come
 * mostly from CityMap's functions and constants, and each step hangs its objects under one
 * detached root through a shared Pieces helper. The world adopts the tree under this object only
 * when it is complete.
 */
#include "game/modes/city/CityBuilder.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/ObjectParts.h"
#include "game/modes/city/CityMap.h"
#include "game/modes/city/freespawn.h"

namespace zv::game {

using namespace city;

namespace {

constexpr Color kAsphalt = Color::rgb8(58, 60, 64);
constexpr Color kPavement = Color::rgb8(150, 148, 142);
constexpr Color kGrass = Color::rgb8(86, 138, 60);
constexpr Color kPaint = Color::rgb8(235, 232, 220);
constexpr Color kConcrete = Color::rgb8(170, 168, 160);
constexpr std::array<Color, 8> kFacades{Color::rgb8(176, 140, 110), Color::rgb8(120, 132, 150),
                                        Color::rgb8(190, 180, 160), Color::rgb8(150, 90, 80),
                                        Color::rgb8(100, 110, 105), Color::rgb8(205, 200, 190),
                                        Color::rgb8(130, 110, 140), Color::rgb8(90, 100, 120)};

// A fixed scramble of a block's place, so every run and both scenes build the same city.
int hash(int a, int b, int c = 0) {
  // Unsigned, because these products can overflow and only unsigned overflow is defined to wrap.
  unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u ^
               static_cast<unsigned>(c) * 83492791u;
  // The shifts fold high bits into the low ones, which the callers' small remainders depend on.
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Dropping the top bit keeps the result from going negative, so a remainder of it can serve
  // directly as a choice or an offset.
  return static_cast<int>(h & 0x7fffffff);
}

// A building standing on the ground: its walls, a darker roof edge and a lit band of windows.
void building(Pieces& p, GameObject& parent, Vec3 centre, float sx, float sz, float height, int seed) {
  const Color facade = kFacades[static_cast<size_t>(seed) % kFacades.size()];
  // A box's origin is its middle, so it is raised by half its height to stand on the ground. The
  // roof and the windows are its children and are placed from that middle.
  GameObject& b = p.box("Building", parent, centre + Vec3{0, height * 0.5f, 0}, {sx, height, sz}, facade);
  // Storeys of 3.5 m: the wall's texture repeats every four, as the window bands do every one.
  laySurface(b, seed % 3 == 0 ? "brick" : "facade", seed % 3 == 0 ? 7 : 14);
  p.box("Roof", b, {0, height * 0.5f + 0.15f, 0}, {sx + 0.3f, 0.3f, sz + 0.3f},
        Color{facade.r * 0.6f, facade.g * 0.6f, facade.b * 0.6f, 1}, false);
  // Here y is a height above the ground. A 12 m building gets bands at 2.2, 5.7 and 9.2 m; the
  // next, 12.7, is past the limit of 10.5. Each band is a slab 0.05 m wider than the walls, so it
  // stands out 0.025 m on all four sides.
  for (float y = 2.2f; y < height - 1.5f; y += 3.5f) {
    GameObject& band = p.box("Windows", b, {0, y - height * 0.5f, 0}, {sx + 0.05f, 1.1f, sz + 0.05f},
                             Color::rgb8(60, 70, 85), false);
    laySurface(band, "windows", 14);
  }
}

// Picks one of five evenly spaced heights, both ends included: from 12 to 34 m the step is 5.5, so
// k = 2 gives 23 m. `part` lets the buildings of one block differ.
float heightFor(int row, int column, int part, float low, float high) {
  const int steps = 5;
  const int k = hash(row, column, part) % steps;
  return low + (high - low) * static_cast<float>(k) / static_cast<float>(steps - 1);
}

}  // namespace

void CityBuilder::awake() {
  // Pieces adds each object it makes to this list, which has to last until the tree is adopted.
  Made made;
  Pieces p{world(), made};
  auto root = world().makeDetached("Streets");
  made.push_back(root);
  land(p, *root);
  for (int r = 0; r < kBlocks; ++r)
    for (int c = 0; c < kBlocks; ++c) block(p, *root, r, c);
  lamps(p, *root);
  ramps(p, *root);
  harbour(p, *root);
  if (respawn) respawnVolumes(p, *root);
  world().adopt(root, &object());
}

void CityBuilder::land(Pieces& p, GameObject& root) {
  // The slab is 344 by 334 m and centred 5 m north of the origin, since the quay is nearer than
  // the north edge. It is 1 m thick with its middle at -0.5, which puts the street surface at y =
  // 0.
  const float sx = kLandEast - kLandWest, sz = kLandNorth - kQuay;
  const Vec3 centre{(kLandEast + kLandWest) * 0.5f, -0.5f, (kLandNorth + kQuay) * 0.5f};
  laySurface(p.box("Land", root, centre, {sx, 1, sz}, kAsphalt), "road", 6);
  // The verge outside the outer streets, and the quay's paving.
  const float edge = kHalfSpan + kRoad * 0.5f;
  // The outer kerb is at 150 m. The north strip spans the full width and the side strips stop at
  // the kerb line, so they meet at the corners without overlapping. Patches lie 0.02 m above the
  // asphalt, and paint 0.03 m, so that no two surfaces share a plane and flicker.
  laySurface(p.patch(root, {0, 0, (kLandNorth + edge) * 0.5f}, sx, kLandNorth - edge, kGrass, 0.02f), "turf",
             5);
  laySurface(p.patch(root, {(kLandEast + edge) * 0.5f, 0, 0}, kLandEast - edge, 2 * edge, kGrass, 0.02f),
             "turf", 5);
  laySurface(p.patch(root, {(kLandWest - edge) * 0.5f, 0, 0}, -edge - kLandWest, 2 * edge, kGrass, 0.02f),
             "turf", 5);
  laySurface(p.patch(root, {0, 0, (kQuay - edge) * 0.5f}, sx, -edge - kQuay, kPavement, 0.02f), "paving", 4);
  // Centre lines, one per street between two crossroads.
  for (int k = 0; k < kLines; ++k)
    for (int s = 0; s + 1 < kLines; ++s) {
      const float line = streetLine(k), mid = (streetLine(s) + streetLine(s + 1)) * 0.5f;
      // 32 m of the 48 m pitch: each line ends 2 m short of the crossroads at either end.
      const float length = kPitch - kRoad - 4;
      laySurface(p.patch(root, {line, 0, mid}, 0.25f, length, kPaint, 0.03f), "paint", 3);
      laySurface(p.patch(root, {mid, 0, line}, length, 0.25f, kPaint, 0.03f), "paint", 3);
    }
}

void CityBuilder::block(Pieces& p, GameObject& root, int row, int column) {
  const Vec3 c = blockCentre(row, column);
  GameObject& b = p.object("Block" + std::to_string(row * kBlocks + column + 1), &root, c);
  const float inner = kBlockHalf - kSidewalk;  // m, half the built-up square
  const Block kind = blockAt(row, column);
  laySurface(p.patch(b, {}, 2 * kBlockHalf, 2 * kBlockHalf, kind == Block::Park ? kGrass : kPavement, 0.02f),
             kind == Block::Park ? "turf" : "paving", kind == Block::Park ? 5 : 4);
  // With 17 m for `inner` and a 5 m alley, a building is 14.5 m wide and its middle 9.75 m from
  // the block's, so it fills 2.5 m to 17 m on its side.
  const float half = (2 * inner - kAlley) * 0.5f;  // m, the width of a building beside an alley
  const float offset = kAlley * 0.5f + half * 0.5f;
  const int seed = hash(row, column);
  switch (kind) {
    case Block::Towers:
      for (int q = 0; q < 4; ++q) {
        // The two bits of q choose the corner: bit 0 east or west, bit 1 north or south. q = 2 is
        // the north-west tower.
        const float x = (q & 1) ? offset : -offset, z = (q & 2) ? offset : -offset;
        building(p, b, {x, 0, z}, half, half, heightFor(row, column, q, 12, 34), seed + q);
      }
      break;
    case Block::AlleyNS:
      for (int q = 0; q < 2; ++q)
        building(p, b, {q ? offset : -offset, 0, 0}, half, 2 * inner, heightFor(row, column, q, 9, 22),
                 seed + q);
      break;
    case Block::AlleyEW:
      for (int q = 0; q < 2; ++q)
        building(p, b, {0, 0, q ? offset : -offset}, 2 * inner, half, heightFor(row, column, q, 9, 22),
                 seed + q);
      break;
    case Block::Hall:
      building(p, b, {}, 2 * inner, 2 * inner, heightFor(row, column, 0, 6, 11), seed);
      break;
    case Block::Deck: {
      // The car park's roof across the middle of the block, between its two ramps (see ramps()).
      GameObject& deck =
          p.box("Deck", b, {0, kDeckHeight * 0.5f, 0}, {2 * inner, kDeckHeight, kDeckRoof}, kConcrete);
      laySurface(deck, "paving", 6);
      p.box("Stripe", deck, {0, kDeckHeight * 0.5f + 0.01f, 0}, {2 * inner - 2, 0.02f, 0.3f},
            Color::rgb8(240, 200, 30), false);
      break;
    }
    case Block::Park:
      for (int t = 0; t < 7; ++t) {
        // One hash gives both coordinates as two base-29 digits, each moved to -14.5 … 13.5. For h
        // = 100 they are 13 and 3, so the tree stands at x = -1.5, z = -11.5. A tree that falls in
        // the run-up is dropped, not moved, so a park may have fewer than seven.
        const int h = hash(row, column, t + 10);
        const float x = static_cast<float>(h % 29) - 14.5f, z = static_cast<float>((h / 29) % 29) - 14.5f;
        if (std::abs(x) < 7 && std::abs(z) < 10) continue;  // the kicker's run-up
        GameObject& trunk = p.pillar("Tree", b, {x, 0, z}, 0.3f, 3, Color::rgb8(100, 70, 45));
        // Measured from the trunk's middle, 1.5 m up, so the crown's centre is 4.1 m above the
        // grass. It gets a mesh but no collider.
        GameObject& crown = p.object("Crown", &trunk, {0, 2.6f, 0});
        auto* r = crown.addComponent<MeshRenderer>();
        r->mesh = "sphere";
        r->size = {4, 4, 4};
        r->color = Color::rgb8(50, 110, 45);
      }
      break;
    case Block::Square:
      p.pillar("Fountain", b, {}, 3, 0.9f, kConcrete);
      p.pillar("Water", b, {0, 0.9f, 0}, 2.6f, 0.05f, Color::rgb8(70, 140, 200), false);
      for (int q = 0; q < 4; ++q) {
        const float x = (q & 1) ? 12.0f : -12.0f, z = (q & 2) ? 12.0f : -12.0f;
        p.pillar("Planter", b, {x, 0, z}, 1.2f, 0.7f, Color::rgb8(120, 100, 80));
      }
      break;
  }
}

void CityBuilder::lamps(Pieces& p, GameObject& root) {
  GameObject& all = p.object("Lamps", &root, {});
  // 6.6 m falls within the 1 m pavement between the kerb at 6 m and the nearest walls at 7 m.
  const float side = kRoad * 0.5f + 0.6f;  // m from a street's centre line
  int n = 0;
  auto lamp = [&](Vec3 at) {
    GameObject& pole = p.pillar("Lamp" + std::to_string(++n), all, at, 0.14f, 6, Color::rgb8(70, 74, 80));
    // The pole's origin is 3 m up, so the head sits at 6.05 m, on the pole's top.
    p.box("Head", pole, {0, 3.05f, 0}, {0.9f, 0.2f, 0.5f}, Color::rgb8(255, 244, 200), false)
        .getComponent<MeshRenderer>()
        ->emission = 0.9f;
  };
  for (int i = 0; i < kNodes; ++i) lamp(node(i) + Vec3{side, 0, side});
  for (int k = 0; k < kLines; ++k)
    for (int s = 0; s + 1 < kLines; ++s) {
      const float mid = (streetLine(s) + streetLine(s + 1)) * 0.5f;
      // Off the middle of the block, which is where alleys, ramps and the pier open onto the street.
      lamp({mid + 8, 0, streetLine(k) - side});
    }
}

void CityBuilder::ramps(Pieces& p, GameObject& root) {
  GameObject& all = p.object("Ramps", &root, {});
  constexpr float kThick = 0.6f;  // m
  int n = 0;
  // Qualified, because the plain name would find this member function instead of the map's list.
  for (const Ramp& r : city::ramps()) {
    const float slope = std::atan2(r.rise, r.run);
    // The extra 0.4 m carries the slab 0.2 m past each end, leaving no gap at the street or at a
    // deck's edge.
    const float length = std::sqrt(r.run * r.run + r.rise * r.rise) + 0.4f;
    // Pitched so that the box's +z climbs from the foot to the top.
    const Quat q = Quat::yaw(r.yaw) * Quat::axisAngle({1, 0, 0}, -slope);
    const Vec3 along = Quat::yaw(r.yaw).rotate({0, 0, 1});
    // The middle of the driving surface: for a deck ramp, 6.5 m along from the foot and 1.75 m up.
    // The box's centre lies half a thickness below it along the ramp's own tilted normal, not
    // straight down, or the surface would miss the foot and the top.
    const Vec3 surface = r.foot + along * (r.run * 0.5f) + Vec3{0, r.rise * 0.5f, 0};
    const Vec3 centre = surface - q.rotate({0, kThick * 0.5f, 0});
    GameObject& ramp = p.box("Ramp" + std::to_string(++n), all, centre, {r.width, kThick, length},
                             Color::rgb8(196, 120, 40), true, q);
    laySurface(ramp, "metal", 2);
    p.box("Stripe", ramp, {0, kThick * 0.5f + 0.01f, 0}, {0.4f, 0.02f, length}, kPaint, false);
  }
}

void CityBuilder::harbour(Pieces& p, GameObject& root) {
  GameObject& h = p.object("Harbour", &root, {});
  const float width = 2 * 450;
  // The water reaches 300 m out from the quay. As a patch it has no collider, so a car sinks
  // through it to the respawn volume, whose top is 1.5 m lower.
  laySurface(p.patch(h, {0, kWaterLevel, kQuay - 150}, width, 300, Color::rgb8(40, 90, 140), 0), "water", 9);
  laySurface(p.box("QuayEdge", h, {0, -1, kQuay + 0.25f}, {kLandEast - kLandWest, 2, 0.5f}, kConcrete, false),
             "kerb", 4);
  p.patch(h, {0, 0, kQuay + 1}, kLandEast - kLandWest, 0.4f, Color::rgb8(240, 200, 30), 0.03f);
  // A pier reaching into the water, a place to be chased off.
  GameObject& pier = p.box("Pier", h, {72, -0.5f, kQuay - 22}, {9, 1, 44}, Color::rgb8(120, 95, 70));
  laySurface(pier, "kerb", 3);
  // Every 12 m from x = -166. Only the bollard at 74 is left out, which opens a gap from 62 to 86
  // around the pier.
  for (float x = kLandWest + 6; x < kLandEast - 6; x += 12) {
    if (std::abs(x - 72) < 6) continue;  // the pier's way in
    p.pillar("Bollard", h, {x, 0, kQuay + 0.8f}, 0.22f, 0.8f, Color::rgb8(40, 40, 44));
  }
}

void CityBuilder::respawnVolumes(Pieces& p, GameObject& root) {
  GameObject& all = p.object("Respawn", &root, {});
  int n = 0;
  for (const SpawnPoint& s : spawnPoints()) {
    ++n;
    // The point and its volume share a number and are siblings, so Fall1 sends a car to Spawn1.
    GameObject& point = p.object("Spawn" + std::to_string(n), &all, s.position);
    GameObject& volume = p.trigger("Fall" + std::to_string(n), all, s.volumeCentre, s.volumeSize);
    auto* f = volume.addComponent<freespawn>();
    f->spawn = Ref<GameObject>(point.shared_from_this());
    f->car = car;
  }
}

}  // namespace zv::game
