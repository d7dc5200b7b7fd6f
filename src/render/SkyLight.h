#pragma once
// One lighting model for every scene: what the sun, the sky and the haze look like at a scene's
// hour. Colours are in the lit shader's linear scale, before its tone curve.
#include "engine/core/Math.h"

namespace zv::render {

struct SkyLook {
  Vec3 toSun{0, 1, 0};   // unit, towards the sun
  Vec3 sun{1, 1, 1};     // direct light
  Vec3 zenith, horizon;  // the sky overhead and at the horizon (the fog takes the latter)
  Vec3 sunHaze;          // the glow round the sun, in the sky and the fog alike
  Vec3 ambientSky, ambientGround;
  float lights = 0;  // 0 by day .. 1 at night: lit windows, street lamps, car lamps
  float exposure = 1;
  float fogDensity = 0;  // per m
};

// The sun `elevation` degrees above the horizon (negative below), its light's own `color` times
// `intensity`, a `haze` of 0..1 and the distance (m) of the middle haze's seven-tenths fog.
SkyLook skyLook(float elevation, Vec3 sunHeading, Vec3 color, float intensity, float haze, float visibility);

// The shaders' tone curve on the CPU: a colour in the linear scale (exposure applied) as shown.
Vec3 toneMapped(Vec3 c);

// How high the sun stands at an hour of the day (0..24), in degrees: highest at half past one,
// under the horizon from a little before 7 in the evening to 6 in the morning.
float sunElevation(float hour);

}  // namespace zv::render
