#pragma once
// Column-major 4 × 4 matrices for the renderer (the layout OpenGL reads).
#include <cmath>

#include "engine/core/Math.h"

namespace zv::render {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
        r.at(rr, c) = s;
      }
    return r;
  }
  Vec3 transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  Vec3 transformDir(Vec3 d) const {
    return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
            at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
            at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
  }

  // Translation × rotation × scale.
  static Mat4 trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    Vec3 x = q.rotate({1, 0, 0}) * s.x, y = q.rotate({0, 1, 0}) * s.y, z = q.rotate({0, 0, 1}) * s.z;
    r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
    r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
    r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
    r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
    return r;
  }
  static Mat4 scale(Vec3 s) { return trs({}, {}, s); }

  // A view from `eye` with the basis of `rot`. The engine names +x an object's right, so a camera
  // looking along its +z shows its +x on the right of the screen: view space x = right, y = up and
  // -z = forward (which makes the view a mirror of a right-handed look-at, see the front-face note
  // in SceneRenderer).
  static Mat4 view(Vec3 eye, Quat rot) {
    Vec3 r = rot.rotate({1, 0, 0}), u = rot.rotate({0, 1, 0}), f = rot.rotate({0, 0, 1});
    Mat4 v;
    v.at(0, 0) = r.x, v.at(0, 1) = r.y, v.at(0, 2) = r.z, v.at(0, 3) = -dot(r, eye);
    v.at(1, 0) = u.x, v.at(1, 1) = u.y, v.at(1, 2) = u.z, v.at(1, 3) = -dot(u, eye);
    v.at(2, 0) = -f.x, v.at(2, 1) = -f.y, v.at(2, 2) = -f.z, v.at(2, 3) = dot(f, eye);
    return v;
  }
  static Mat4 perspective(float fovYRadians, float aspect, float nearZ, float farZ) {
    Mat4 p;
    float t = 1.0f / std::tan(fovYRadians * 0.5f);
    p.at(0, 0) = t / aspect;
    p.at(1, 1) = t;
    p.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
    p.at(2, 3) = 2 * farZ * nearZ / (nearZ - farZ);
    p.at(3, 2) = -1;
    p.at(3, 3) = 0;
    return p;
  }
  static Mat4 ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.at(0, 0) = 2 / (r - l);
    o.at(1, 1) = 2 / (t - b);
    o.at(2, 2) = -2 / (f - n);
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
  }
};

}  // namespace zv::render
