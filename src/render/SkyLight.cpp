#include "render/SkyLight.h"

#include <algorithm>
#include <cmath>

namespace zv::render {

namespace {

Vec3 mix(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

float smooth(float lo, float hi, float x) {
  float t = std::clamp((x - lo) / (hi - lo), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Vec3 times(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

Vec3 toneMapped(Vec3 c) {
  auto curve = [](float x) {
    return std::clamp(x * (2.51f * x + 0.03f) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
  };
  return {curve(c.x), curve(c.y), curve(c.z)};
}

float sunElevation(float hour) {
  return 62.0f * std::sin(kPi * (hour - 6.5f) / 13.5f);
}

SkyLook skyLook(float elevation, Vec3 sunHeading, Vec3 color, float intensity, float haze, float visibility) {
  SkyLook s;
  // Day runs from the sun a hand above the horizon; dusk from there to a little under it.
  float day = smooth(-4, 22, elevation);
  float up = std::sin(std::max(elevation, 2.0f) * kDegToRad);
  Vec3 flat = Vec3{sunHeading.x, 0, sunHeading.z};
  flat = flat.length() > 1e-4f ? flat.normalized() : Vec3{0, 0, 1};
  s.toSun = (flat * std::sqrt(1 - up * up) + Vec3{0, up, 0}).normalized();

  // Low sunlight goes through more air: redder, weaker.
  Vec3 warm = mix(Vec3{1.0f, 0.46f, 0.22f}, Vec3{1.0f, 0.96f, 0.9f}, day);
  s.sun = times(color, warm) * (intensity * (0.25f + 0.75f * day) * 1.05f);
  s.zenith = mix(Vec3{0.09f, 0.11f, 0.3f}, Vec3{0.14f, 0.33f, 0.85f}, day);
  s.horizon = mix(Vec3{1.0f, 0.46f, 0.26f}, Vec3{0.56f, 0.7f, 0.94f}, day);
  s.sunHaze = mix(Vec3{1.2f, 0.45f, 0.15f}, Vec3{0.6f, 0.52f, 0.36f}, day);
  s.ambientSky = mix(Vec3{0.2f, 0.2f, 0.34f}, Vec3{0.32f, 0.38f, 0.48f}, day);
  s.ambientGround = mix(Vec3{0.12f, 0.1f, 0.1f}, Vec3{0.21f, 0.2f, 0.18f}, day);
  s.lights = 1 - smooth(4, 14, elevation);
  s.exposure = 0.9f + 0.25f * (1 - day);
  // The fog reaches about seven tenths at `visibility` in the middle haze, nearer in thick haze.
  float reach = std::max(visibility, 1.0f) * (1.3f - 0.6f * std::clamp(haze, 0.0f, 1.0f));
  s.fogDensity = 1.2f / reach;
  return s;
}

}  // namespace zv::render
