#pragma once
// A camera's view volume for the visibility pass, with the 1920 × 1080 reference screen's aspect
// ratio: whether a bounding sphere may be seen, and whether it is wholly inside.
#include <algorithm>
#include <cmath>
#include <cstdint>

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

  enum class Seen : uint8_t { No, Partly, Wholly };

  // A point in the camera's frame: depth along the view, across and up (m). Spheres around one
  // point share it.
  struct Local {
    float z, x, y;
  };
  Local local(Vec3 center) const {
    Vec3 d = center - eye;
    return {dot(d, forward), dot(d, right), dot(d, up)};
  }

  // "No" exactly when the sphere lies outside one of the planes, with the same arithmetic for every
  // caller, so that a sphere tested on its own and one answered through a bigger sphere around it
  // agree; "Wholly" when it is inside all of them. Every test is worked out, without branches: the
  // visibility pass runs this a few hundred times a frame on answers that vary.
  Seen classify(Local p, float radius) const {
    bool deep = (p.z >= nearClip + radius) & (p.z <= farClip - radius);
    bool no = (p.z < nearClip - radius) | (p.z > farClip + radius);
    float ax = std::abs(p.x), ay = std::abs(p.y);
    bool wholly;
    if (ortho) {
      no |= !((ax <= halfW + radius) & (ay <= halfH + radius));
      wholly = deep & (ax <= halfW - radius) & (ay <= halfH - radius);
    } else {
      // Signed distance outside each side plane through the eye (the nearer of each pair).
      float v = ay * cosV - p.z * sinV, h = ax * cosH - p.z * sinH;
      no |= (v > radius) | (h > radius);
      wholly = deep & (v <= -radius) & (h <= -radius);
    }
    return no ? Seen::No : wholly ? Seen::Wholly : Seen::Partly;
  }
  Seen classify(Vec3 center, float radius) const { return classify(local(center), radius); }

  // For spheres around one point: those with a radius below `out` lie outside a plane, those with a
  // radius up to `in` inside all of them. The rounding is not classify's: for answers with room to
  // spare (a sphere padded around smaller ones). A point that is not finite answers nothing.
  struct Reach {
    float out, in;  // m
  };
  [[gnu::always_inline]] Reach reach(Local p) const {
    if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) return {-INFINITY, -INFINITY};
    float ax = std::abs(p.x), ay = std::abs(p.y);
    float out = std::max(nearClip - p.z, p.z - farClip), in = std::min(p.z - nearClip, farClip - p.z);
    if (ortho) {
      out = std::max({out, ax - halfW, ay - halfH});
      in = std::min({in, halfW - ax, halfH - ay});
    } else {
      float v = ay * cosV - p.z * sinV, h = ax * cosH - p.z * sinH;
      out = std::max({out, v, h});
      in = std::min({in, -v, -h});
    }
    return {out, in};
  }
  bool sees(Vec3 center, float radius) const { return sees(local(center), radius); }
  bool sees(Local p, float radius) const {
    bool no = (p.z < nearClip - radius) | (p.z > farClip + radius);
    float ax = std::abs(p.x), ay = std::abs(p.y);
    if (ortho) return !no & (ax <= halfW + radius) & (ay <= halfH + radius);
    return !no & !(ay * cosV - p.z * sinV > radius) & !(ax * cosH - p.z * sinH > radius);
  }

  bool operator==(const Frustum&) const = default;
};

// The trigonometry of a camera's angles, kept while its field of view stays the same.
struct FrustumAngles {
  float fov = NAN;  // degrees, vertical, as last worked out
  float cosV = 0, sinV = 0, cosH = 0, sinH = 0;
};

inline Frustum frustumOf(const Camera& cam, FrustumAngles& angles) {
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
  if (!(angles.fov == cam.fov)) {
    float v = cam.fov * 0.5f * kDegToRad;
    float h = std::atan(std::tan(v) * aspect);
    angles = {cam.fov, std::cos(v), std::sin(v), std::cos(h), std::sin(h)};
  }
  f.cosV = angles.cosV, f.sinV = angles.sinV, f.cosH = angles.cosH, f.sinH = angles.sinH;
  return f;
}

inline Frustum frustumOf(const Camera& cam) {
  FrustumAngles angles;
  return frustumOf(cam, angles);
}

}  // namespace zv
