#pragma once
// The steering and speed planning every computer driver shares: where to steer for a point ahead,
// how fast the tyres let it take the bends coming up (braking for them in time), and how fast it may
// take the arc to a point. Pure functions of the geometry, so each is tested without a car.
#include <cstddef>

#include "engine/core/Math.h"
#include "vehicle/brain/DrivePath.h"

namespace zv::driver {

// Pure pursuit: the steering lock (degrees, positive right) that takes a car whose rear axle is at
// `rear`, travelling along the unit ground direction `motion`, on the circle through `target`.
// `dir` is -1 when backing up (motion is then the car's heading reversed): the same bend asks for
// the opposite lock.
float pursuitLock(Vec3 rear, Vec3 motion, Vec3 target, float wheelbase, int dir);

// A steering input (-1..1) for a heading error (radians, positive to the right).
float steerFor(float error, float gain);

struct BendLimits {
  float grip = 7;              // m/s² of sideways acceleration the driver allows itself in a bend
  float braking = 6;           // m/s² it plans to brake with
  float horizon = 90;          // m of way read ahead
  float cap = 1e30f;           // m/s, the fastest it ever goes
  float minCurvature = 1e-4f;  // 1/m: straighter than this is no bend
};

// The fastest speed (m/s) at `from` metres along `path` (nearest point `nearest`) that still brakes
// to what every bend within the horizon allows.
float speedForBends(const DrivePath& path, size_t nearest, float from, const BendLimits& limits);

// The fastest speed (m/s) on the arc that leaves along the car's heading and passes through a point
// `dist` metres away at `bearing` radians off the heading; faster, the car runs wide of the point.
float arcSpeed(float grip, float dist, float bearing);

}  // namespace zv::driver
