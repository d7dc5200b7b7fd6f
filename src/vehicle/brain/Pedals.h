#pragma once
// Pedals for a wanted speed, the one rule every computer driver holds its speed with: below the
// wanted speed by more than `below` it opens the throttle (more the further below), above it by more
// than `above` it brakes (harder the further above), and in between it cruises on a light throttle.
// Speeds are in whatever unit the driver plans in (m/s or km/h), the same for every field.
#include <algorithm>

#include "vehicle/DriveInput.h"

namespace zv::driver {

struct PedalTuning {
  float below = 0;         // slower than wanted by more than this opens the throttle
  float above = 5;         // faster than wanted by more than this brakes
  float throttleAt = 1;    // throttle just below the band...
  float throttleGain = 0;  // ...growing by this per unit of speed missing...
  float minThrottle = 0;   // ...never less than this, never more than 1
  float brakeSpan = 20;    // speed over the band at which the brake is full...
  float minBrake = 0.2f;   // ...never less than this once braking
  float cruise = 0;        // throttle inside the band
};

// Throttle and brake for `speed` against `wanted`; the other inputs are left as they are.
inline void pedalsFor(float speed, float wanted, const PedalTuning& t, DriveInput& in) {
  if (speed < wanted - t.below)
    in.throttle = std::clamp(t.throttleAt + t.throttleGain * (wanted - speed), t.minThrottle, 1.0f);
  else if (speed > wanted + t.above)
    in.brake = std::clamp((speed - wanted) / t.brakeSpan, t.minBrake, 1.0f);
  else
    in.throttle = t.cruise;
}

}  // namespace zv::driver
