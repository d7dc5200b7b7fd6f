#pragma once
// A camera's view volume for the visibility pass, with the 1920 × 1080 reference screen's aspect
// ratio: whether a bounding sphere may be seen, and whether it is wholly inside.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"

namespace zv {

struct Frustum {
  Vec3 eye, right, up, forward;
  float nearClip = 0, farClip = 0;
  bool ortho = false;
  float halfW = 0, halfH = 0;                    // ortho half extents, m
  float cosV = 0, sinV = 0, cosH = 0, sinH = 0;  // perspective half angles

  bool sees(Vec3 center, float radius) const {
    Vec3 d = center - eye;
    float z = dot(d, forward), x = dot(d, right), y = dot(d, up);
    if (z < nearClip - radius || z > farClip + radius) return false;
    if (ortho) return std::abs(x) <= halfW + radius && std::abs(y) <= halfH + radius;
    // Signed distance outside each side plane through the eye.
    if (std::abs(y) * cosV - z * sinV > radius) return false;
    if (std::abs(x) * cosH - z * sinH > radius) return false;
    return true;
  }
  // The same planes, the sphere within all of them.
  bool contains(Vec3 center, float radius) const {
    Vec3 d = center - eye;
    float z = dot(d, forward), x = dot(d, right), y = dot(d, up);
    if (z < nearClip + radius || z > farClip - radius) return false;
    if (ortho) return std::abs(x) <= halfW - radius && std::abs(y) <= halfH - radius;
    return std::abs(y) * cosV - z * sinV <= -radius && std::abs(x) * cosH - z * sinH <= -radius;
  }
};

inline Frustum frustumOf(const Camera& cam) {
  const GameObject& o = cam.object();
  Quat r = o.rotation();
  Frustum f;
  f.eye = o.position();
  f.right = r.rotate({1, 0, 0});
  f.up = r.rotate({0, 1, 0});
  f.forward = r.rotate({0, 0, 1});
  f.nearClip = cam.nearClip;
  f.farClip = cam.farClip;
  f.ortho = cam.orthographic;
  float aspect = Input::kReferenceWidth / Input::kReferenceHeight;
  f.halfH = cam.orthoSize;
  f.halfW = cam.orthoSize * aspect;
  float v = cam.fov * 0.5f * kDegToRad;
  float h = std::atan(std::tan(v) * aspect);
  f.cosV = std::cos(v), f.sinV = std::sin(v), f.cosH = std::cos(h), f.sinH = std::sin(h);
  return f;
}

}  // namespace zv
