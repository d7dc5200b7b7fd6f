#include "game/modes/city/CityMap.h"

#include <cmath>
#include <cstdlib>

namespace zv::game::city {

namespace {
int clampIndex(int i) {
  return i < 0 ? 0 : (i >= kLines ? kLines - 1 : i);
}
int lineIndex(float v) {
  return clampIndex(static_cast<int>(std::lround((v + kHalfSpan) / kPitch)));
}
}  // namespace

Block blockAt(int row, int column) {
  if (row < 0 || row >= kBlocks || column < 0 || column >= kBlocks) return Block::Park;
  return static_cast<Block>(kLayout[static_cast<size_t>(row)][static_cast<size_t>(column)]);
}

Vec3 blockCentre(int row, int column) {
  return {-kHalfSpan + kPitch * (static_cast<float>(column) + 0.5f), 0,
          kHalfSpan - kPitch * (static_cast<float>(row) + 0.5f)};
}

float streetLine(int k) {
  return -kHalfSpan + kPitch * static_cast<float>(k);
}

Vec3 node(int index) {
  return {streetLine(index % kLines), 0, streetLine(index / kLines)};
}

int nearestNode(Vec3 p) {
  return lineIndex(p.x) + kLines * lineIndex(p.z);
}

// Every street is open, so a shortest way closes the larger of the two gaps first: that keeps a
// chaser on long straights rather than zigzagging through the crossroads.
int nextNode(int from, int to) {
  const int fx = from % kLines, fz = from / kLines, tx = to % kLines, tz = to / kLines;
  const int dx = tx - fx, dz = tz - fz;
  if (dx == 0 && dz == 0) return from;
  if (std::abs(dx) >= std::abs(dz)) return (fx + (dx > 0 ? 1 : -1)) + kLines * fz;
  return fx + kLines * (fz + (dz > 0 ? 1 : -1));
}

int gridSteps(int a, int b) {
  return std::abs(a % kLines - b % kLines) + std::abs(a / kLines - b / kLines);
}

int nodeTowards(Vec3 p, int goal, float passed) {
  const int ix = lineIndex(p.x), iz = lineIndex(p.z);
  const float half = kRoad * 0.5f + 2;
  const bool alongZ = std::abs(p.x - streetLine(ix)) < half;  // on a north-south street
  const bool alongX = std::abs(p.z - streetLine(iz)) < half;  // on an east-west street
  const int nearest = ix + kLines * iz;
  if ((alongZ && alongX) || (!alongZ && !alongX)) {
    if (std::hypot(p.x - streetLine(ix), p.z - streetLine(iz)) < passed) return nextNode(nearest, goal);
    return nearest;
  }
  // The two ends of the stretch it is on.
  const float along = alongZ ? p.z : p.x;
  const int k0 = clampIndex(static_cast<int>(std::floor((along + kHalfSpan) / kPitch)));
  const int k1 = clampIndex(k0 + 1);
  auto at = [&](int k) { return alongZ ? ix + kLines * k : k + kLines * iz; };
  auto cost = [&](int k) {
    return std::abs(along - streetLine(k)) + kPitch * static_cast<float>(gridSteps(at(k), goal));
  };
  const int k = cost(k0) <= cost(k1) ? k0 : k1;
  return at(k);
}

bool onStreet(Vec3 p) {
  const float half = kRoad * 0.5f;
  const float ox = std::abs(p.x - streetLine(lineIndex(p.x)));
  const float oz = std::abs(p.z - streetLine(lineIndex(p.z)));
  return ox <= half || oz <= half || std::abs(p.x) > kHalfSpan || std::abs(p.z) > kHalfSpan;
}

std::vector<Ramp> ramps() {
  std::vector<Ramp> out;
  for (int r = 0; r < kBlocks; ++r)
    for (int c = 0; c < kBlocks; ++c) {
      const Vec3 centre = blockCentre(r, c);
      switch (blockAt(r, c)) {
        case Block::Deck:
          // A drive-over car park: up from the street on the block's north side, across the roof in
          // the middle of the block, and down to the street on its south side.
          out.push_back({{centre.x, 0, centre.z + kBlockHalf}, 180, kDeckRamp, kDeckHeight, 8});
          out.push_back({{centre.x, 0, centre.z - kBlockHalf}, 0, kDeckRamp, kDeckHeight, 8});
          break;
        case Block::Park:
          // A kicker across the middle of every park block, pointing a different way in each.
          out.push_back({{centre.x, 0, centre.z - 3}, static_cast<float>(90 * ((r + c) % 4)), 6, 1.1f, 5});
          break;
        default:
          break;
      }
    }
  return out;
}

const std::vector<SpawnPoint>& spawnPoints() {
  // Each spawn point is on a street well inside the city, facing the way a car that fell off that edge
  // was going, so it lands with room to brake before it reaches the edge again.
  constexpr float kDeep = 30;                      // m, height of a respawn volume
  constexpr float kTop = kWaterLevel - 1.5f;       // m, top of every respawn volume
  constexpr float kCentreY = kTop - kDeep * 0.5f;  // m
  constexpr float kReach = 260;                    // m beyond the land covered by a volume
  static const std::vector<SpawnPoint> points{
      // The harbour, south.
      {{0, 1.2f, -72}, {0, kCentreY, kQuay - kReach * 0.5f}, {2 * kReach + 400, kDeep, kReach}},
      // North.
      {{0, 1.2f, 72}, {0, kCentreY, kLandNorth + kReach * 0.5f}, {2 * kReach + 400, kDeep, kReach}},
      // East and west, between the other two.
      {{72, 1.2f, 0}, {kLandEast + kReach * 0.5f, kCentreY, 5}, {kReach, kDeep, kLandNorth - kQuay}},
      {{-72, 1.2f, 0}, {kLandWest - kReach * 0.5f, kCentreY, 5}, {kReach, kDeep, kLandNorth - kQuay}},
  };
  return points;
}

}  // namespace zv::game::city
