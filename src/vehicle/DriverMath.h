#pragma once
// Ground-plane geometry for anything that drives or plans a drive: computer drivers, level-check
// drivers, level builders. Headings are yaw degrees, 0 along +z and growing towards +x (to the
// right), the engine's own convention; angles in radians say so.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace zv::driver {

// Angle from the car's heading to a point, radians on the ground plane, positive to the right.
inline float bearing(const GameObject& car, Vec3 point) {
  Vec3 to = point - car.position();
  return std::atan2(dot(to, car.right()), dot(to, car.forward()));
}

inline float flatDistance(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.z * d.z);
}

inline Vec3 flat(Vec3 v) {
  return {v.x, 0, v.z};
}

// Unit heading of a yaw in degrees.
inline Vec3 headingOf(float yawDegrees) {
  return {std::sin(yawDegrees * kDegToRad), 0, std::cos(yawDegrees * kDegToRad)};
}

// Yaw in degrees of a direction on the ground.
inline float yawOf(Vec3 direction) {
  return std::atan2(direction.x, direction.z) * kRadToDeg;
}

// The ground direction 90° to the right of a heading.
inline Vec3 rightOf(Vec3 heading) {
  return {heading.z, 0, -heading.x};
}

inline float wrapRadians(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}

inline float wrapDegrees(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

// Heading change per metre at b on the way a → b → c (1/m, unsigned): the way's curvature there.
inline float curvature(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 u = b - a, v = c - b;
  float lu = std::sqrt(u.x * u.x + u.z * u.z), lv = std::sqrt(v.x * v.x + v.z * v.z);
  if (lu < 1e-3f || lv < 1e-3f) return 0;
  float turn = std::atan2(u.x * v.z - u.z * v.x, u.x * v.x + u.z * v.z);
  return std::abs(turn) / ((lu + lv) * 0.5f);
}

// Fastest speed (m/s) on a bend of curvature k (1/m) with `grip` m/s² of sideways acceleration.
inline float cornerSpeed(float grip, float k) {
  return k > 1e-6f ? std::sqrt(grip / k) : 1e30f;
}

// Fastest speed (m/s) now that still brakes to `v` within `d` metres at `decel` m/s².
inline float speedToBrakeTo(float v, float decel, float d) {
  return std::sqrt(v * v + 2 * decel * std::max(0.0f, d));
}

}  // namespace zv::driver
