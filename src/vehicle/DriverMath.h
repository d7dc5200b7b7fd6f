#pragma once
// Small geometry the computer drivers share (not for game code).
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

}  // namespace zv::driver
