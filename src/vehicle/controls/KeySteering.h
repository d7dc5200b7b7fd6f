#pragma once
// Held-key steering, as keyboard racers have it: a key swings the steering in over a moment and lets
// it come back quicker, and the faster the car goes, the less of the lock a key asks for, so a short
// tap at speed nudges the car instead of throwing it across the road. Used for keys and for the
// on-screen left / right buttons, which are keys too.
#include <algorithm>
#include <cmath>

namespace zv {

struct KeySteering {
  float inSpeed = 4;       // 1/s: from centre to full in 1 / this seconds
  float outSpeed = 8;      // 1/s: back towards the centre this fast
  float narrowSpeed = 70;  // km/h: at this speed a key asks for half the lock

  // Share of the lock a held key asks for at `kmh`.
  float reach(float kmh) const {
    float r = std::max(0.0f, kmh) / std::max(1.0f, narrowSpeed);
    return 1 / (1 + r * r);
  }
  // The steering (-1..1) after `dt` seconds with the keys wishing -1, 0 or 1, at `kmh`.
  float step(float current, float wish, float kmh, float dt) const {
    float target = wish * reach(kmh);
    bool outwards = std::abs(target) > std::abs(current) && target * current >= 0;
    float rate = (outwards ? inSpeed : outSpeed) * dt;
    float d = target - current;
    return std::abs(d) <= rate ? target : current + std::copysign(rate, d);
  }
};

}  // namespace zv
