/*
 * Turns path and target geometry into steering and speed limits, keeping no state between calls.
 * Bend speeds come from the path's curvature and the distance left to brake in, while arcSpeed
 * looks only at a single target point.
 */
#include "vehicle/brain/DrivePlanner.h"

#include <algorithm>
#include <cmath>

#include "vehicle/DriverMath.h"

namespace zv::driver {

float pursuitLock(Vec3 rear, Vec3 motion, Vec3 target, float wheelbase, int dir) {
  const Vec3 toTarget = target - rear;
  // The floor keeps the divisions finite when the target lies on the rear axle.
  const float reach = std::max(0.3f, toTarget.length());
  const float sinAlpha = dot(toTarget / reach, rightOf(motion));
  return static_cast<float>(dir) * std::atan(2 * wheelbase * sinAlpha / reach) * kRadToDeg;
}

float steerFor(float error, float gain) {
  return std::clamp(error * gain, -1.0f, 1.0f);
}

float speedForBends(const DrivePath& path, size_t nearest, float from, const BendLimits& limits) {
  float best = limits.cap;
  const size_t n = path.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t i = path.loop() ? (nearest + k) % n : nearest + k;
    if (i >= n) break;
    // Past the end of a loop the way goes on from its start.
    const float ahead = i >= nearest ? path.distanceAt(i) - from : path.length() - from + path.distanceAt(i);
    if (ahead > limits.horizon) break;
    const float k1 = path.curvatureAt(i);
    if (k1 < limits.minCurvature) continue;
    best = std::min(best, speedToBrakeTo(cornerSpeed(limits.grip, k1), limits.braking, ahead));
  }
  return best;
}

float arcSpeed(float grip, float dist, float bearing) {
  // Capped at 90°, as the sine would shrink again for points behind and allow more speed. With
  // grip 7, a point 10 m away at 90° gives a 5 m radius and about 5.9 m/s.
  const float off = std::sin(std::min(std::abs(bearing), kPi / 2));
  if (off <= 1e-3f) return 1e30f;
  const float radius = dist / (2 * off);  // m
  return std::sqrt(grip * radius);
}

}  // namespace zv::driver
