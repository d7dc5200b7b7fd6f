#include "game/modes/parking/ParkRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace zv::game {

namespace {

constexpr float kStep = 0.1f;           // m between traced points
constexpr float kConeSpacing = 2.6f;    // m of way between two cones of a lane
constexpr float kConeClearance = 1.1f;  // m from the car's side to a lane cone

Vec3 headingOf(float yawDegrees) {
  const float r = yawDegrees * kDegToRad;
  return {std::sin(r), 0, std::cos(r)};
}

}  // namespace

Vec3 ParkPose::forward() const {
  return headingOf(yaw);
}

Vec3 ParkPose::right() const {
  const Vec3 f = forward();
  return {f.z, 0, -f.x};
}

Vec3 ParkPose::toWorld(float localX, float localZ, float y) const {
  return position(y) + right() * localX + forward() * localZ;
}

ParkRoute traceRoute(const std::string& moves, ParkPose start, const CarShape& car) {
  ParkRoute route;
  RoutePoint at{start.position() - start.forward() * car.rearAxle, start.yaw};
  RouteLeg leg;
  leg.points.push_back(at);
  bool lane = false;
  float sinceCone = kConeSpacing;  // the first cone of a lane stands where it begins

  auto centre = [&] {
    const Vec3 c = at.rear + headingOf(at.yaw) * car.rearAxle;
    return ParkPose{c.x, c.z, at.yaw};
  };
  auto closeLeg = [&](bool stage) {
    leg.stage = stage;
    route.legs.push_back(leg);
    const int dir = leg.dir;
    leg = RouteLeg{};
    leg.dir = dir;
    leg.points.push_back(at);
  };

  std::istringstream in(moves);
  std::string word;
  while (in >> word) {
    if (word == "S") {
      closeLeg(true);
      route.marks.push_back({RouteMarkKind::Stage, centre()});
      continue;
    }
    if (word == "G") {
      route.marks.push_back({RouteMarkKind::Gate, centre()});
      continue;
    }
    if (word == "C" || word == "c") {
      lane = word == "C";
      sinceCone = kConeSpacing;
      continue;
    }
    const char move = word[0];
    if (move != 'F' && move != 'B') {
      route.error = "unknown move \"" + word + "\"";
      return route;
    }
    const int dir = move == 'F' ? 1 : -1;
    int turn = 0;  // +1 steering right, -1 left
    size_t pos = 1;
    if (pos < word.size() && (word[pos] == 'R' || word[pos] == 'L')) {
      turn = word[pos] == 'R' ? 1 : -1;
      ++pos;
    }
    char* end = nullptr;
    const float first = std::strtof(word.c_str() + pos, &end);
    float radius = 0, length = first;
    if (turn != 0) {
      if (*end != ':') {
        route.error = "a turn needs RADIUS:DEGREES in \"" + word + "\"";
        return route;
      }
      radius = first;
      length = radius * std::strtof(end + 1, &end) * kDegToRad;
    }
    if (*end != 0 || !(length > 0) || (turn != 0 && !(radius > 0))) {
      route.error = "bad move \"" + word + "\"";
      return route;
    }
    if (dir != leg.dir) {
      if (leg.points.size() > 1) closeLeg(false);
      leg.dir = dir;
    }
    // Outside a turn the car's front corner swings wide of the rear axle's way.
    const float outer = turn == 0
                            ? 0
                            : std::sqrt((radius + car.halfWidth) * (radius + car.halfWidth) +
                                        (car.rearAxle + car.halfLength) * (car.rearAxle + car.halfLength)) -
                                  (radius + car.halfWidth);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    const float ds = length / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
      const float dyaw = turn == 0 ? 0 : dir * turn * ds / radius * kRadToDeg;
      at.rear += headingOf(at.yaw + dyaw * 0.5f) * (ds * static_cast<float>(dir));
      at.yaw += dyaw;
      leg.points.push_back(at);
      if (!lane) continue;
      sinceCone += ds;
      if (sinceCone < kConeSpacing) continue;
      sinceCone = 0;
      const ParkPose p{at.rear.x, at.rear.z, at.yaw};
      const float side = car.halfWidth + kConeClearance;
      route.cones.push_back(p.toWorld(-(side + (turn > 0 ? outer : 0)), 0));
      route.cones.push_back(p.toWorld(side + (turn < 0 ? outer : 0), 0));
    }
  }
  route.legs.push_back(leg);
  route.marks.push_back({RouteMarkKind::Slot, centre()});
  return route;
}

}  // namespace zv::game
