/*
 * Turns a level's move text into a traced way. traceRoute has driver::readPath split the text,
 * then walks the rear axle along it in small steps, starting a new leg at each stage and change of
 * direction and dropping lane cones in pairs. The car's centre is derived from the axle where a
 * mark is set. ParkPose supplies the ground vectors for this.
 */
#include "game/modes/parking/ParkRoute.h"

#include <algorithm>
#include <cmath>

#include "vehicle/brain/PathText.h"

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
    // The new leg starts at the point where the last one ended and keeps its direction until a
    // move changes it.
    leg = RouteLeg{};
    leg.dir = dir;
    leg.points.push_back(at);
  };

  const driver::PathText text = driver::readPath(moves, "SGCc");
  if (!text.error.empty()) {
    // On unreadable text the route holds the error alone: no legs and no marks, not even the slot.
    route.error = text.error;
    return route;
  }
  for (const driver::PathMove& m : text.moves) {
    if (m.kind == driver::PathMove::Kind::Mark) {
      if (m.mark == 'S') {
        closeLeg(true);
        route.marks.push_back({RouteMarkKind::Stage, centre()});
      } else if (m.mark == 'G') {
        route.marks.push_back({RouteMarkKind::Gate, centre()});
      } else {
        lane = m.mark == 'C';
        sinceCone = kConeSpacing;
      }
      continue;
    }
    const int dir = m.dir;
    const int turn = m.turn;  // +1 steering right, -1 left
    const float radius = m.radius, length = m.length;
    if (dir != leg.dir) {
      // A leg that still has just its starting point is not closed; it takes the new direction
      // instead.
      if (leg.points.size() > 1) closeLeg(false);
      leg.dir = dir;
    }
    // Outside a turn the car's front corner swings wide of the rear axle's way.
    const float outer = turn == 0
                            ? 0
                            : std::sqrt((radius + car.halfWidth) * (radius + car.halfWidth) +
                                        (car.rearAxle + car.halfLength) * (car.rearAxle + car.halfLength)) -
                                  (radius + car.halfWidth);
    // Rounding up and then dividing makes the steps end exactly on `length`: 5.25 m gives 53 steps
    // of about 0.099 m.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    const float ds = length / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
      const float dyaw = turn == 0 ? 0 : dir * turn * ds / radius * kRadToDeg;
      // The heading halfway through the step is the direction of the arc's chord, so the points do
      // not drift off the curve.
      at.rear += headingOf(at.yaw + dyaw * 0.5f) * (ds * static_cast<float>(dir));
      at.yaw += dyaw;
      leg.points.push_back(at);
      if (!lane) continue;
      sinceCone += ds;
      if (sinceCone < kConeSpacing) continue;
      sinceCone = 0;
      const ParkPose p{at.rear.x, at.rear.z, at.yaw};
      const float side = car.halfWidth + kConeClearance;
      // The extra room goes to the outer side, the left one in a right turn. With radius 6 and the
      // default CarShape it is sqrt(6.9² + 3.5²) - 6.9, about 0.84 m.
      route.cones.push_back(p.toWorld(-(side + (turn > 0 ? outer : 0)), 0));
      route.cones.push_back(p.toWorld(side + (turn < 0 ? outer : 0), 0));
    }
  }
  route.legs.push_back(leg);
  route.marks.push_back({RouteMarkKind::Slot, centre()});
  return route;
}

}  // namespace zv::game
