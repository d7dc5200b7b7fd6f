#pragma once
// The way a careful driver takes through a parking level, written in the car package's path words
// (vehicle/brain/PathText.h) from the level's start: F5 / B5 straight, FR6:90 / BL6:45 turns on a
// radius (rear axle), and the marks
//   S      a stage: park here, hold, then go on
//   G      a gate across the way here
//   C / c  cones on both sides of the way from here / up to here
// The last pose is the slot. The level builder places stages, gates and the slot where the moves
// put them, so a layout always matches a way that the car can drive; the level-check driver follows
// the same way.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zv::game {

// A car's place on the ground: its centre (m) and heading (degrees, 0 along +z, positive to the right).
struct ParkPose {
  float x = 0, z = 0, yaw = 0;
  Vec3 position(float y = 0) const { return {x, y, z}; }
  Vec3 forward() const;
  Vec3 right() const;
  // A point given in this pose's own frame (x right, z forward), on the ground.
  Vec3 toWorld(float localX, float localZ, float y = 0) const;
};

// The measures of the car the ways are planned for (m).
struct CarShape {
  float halfWidth = 0.9f;
  float halfLength = 2.2f;
  float rearAxle = 1.3f;  // from the centre back to the rear axle
};

struct RoutePoint {
  Vec3 rear;      // rear axle, on the ground
  float yaw = 0;  // degrees
};

// A stretch driven in one direction, ending at a stop (a stage, a change of direction or the slot).
struct RouteLeg {
  int dir = 1;  // +1 forward, -1 backwards
  std::vector<RoutePoint> points;
  bool stage = false;  // ends at a stage: hold there
};

enum class RouteMarkKind { Stage, Gate, Slot };
struct RouteMark {
  RouteMarkKind kind;
  ParkPose pose;  // the car's centre there
};

struct ParkRoute {
  std::vector<RouteLeg> legs;
  std::vector<RouteMark> marks;  // in driving order; the slot is last
  std::vector<Vec3> cones;       // lane cones
  std::string error;             // empty when the text was understood
};

ParkRoute traceRoute(const std::string& moves, ParkPose start, const CarShape& car);

}  // namespace zv::game
