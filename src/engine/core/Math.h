#pragma once
// Small value types for positions (metres), rotations and colours. Right-handed, y up,
// z forward; yaw is a rotation about +y in degrees where the game speaks of angles.
#include <cmath>

namespace zv {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
constexpr float kKmh = 3.6f;  // km/h in one m/s

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float lengthSq() const { return x * x + y * y + z * z; }
  // A vector of length 1e-9 or less gives zero instead of a division by almost nothing, so callers
  // can get a result whose length is not 1.
  Vec3 normalized() const {
    float l = length();
    return l > 1e-9f ? *this / l : Vec3{};
  }
};

constexpr float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) {
  return (a - b).length();
}
// t is not clamped: from x = 0 to x = 10, t = 0.5 gives 5 and t = 1.5 runs on to 15.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quat&) const = default;

  static Quat axisAngle(Vec3 axis, float radians) {
    Vec3 n = axis.normalized();
    float s = std::sin(radians * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(radians * 0.5f)};
  }
  // Euler angles in degrees, applied as yaw (y), then pitch (x), then roll (z).
  static Quat euler(Vec3 degrees) {
    // In a product the right-hand factor turns a vector first, so about the fixed axes roll acts
    // first and yaw last. Changing the order of the factors changes the rotation and breaks the
    // match with toEuler().
    return axisAngle({0, 1, 0}, degrees.y * kDegToRad) * axisAngle({1, 0, 0}, degrees.x * kDegToRad) *
           axisAngle({0, 0, 1}, degrees.z * kDegToRad);
  }
  static Quat yaw(float degrees) { return axisAngle({0, 1, 0}, degrees * kDegToRad); }

  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Undoes the rotation only for a unit quaternion, since nothing is divided by the length.
  constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
  // Gives q * v * conjugate(q) with two cross products. For yaw(90), y and w are about 0.707: {0,
  // 0, 1} gives t = {1.414, 0, 0}, t * w adds {1, 0, 0}, cross(u, t) adds {0, 0, -1}, and the
  // result is {1, 0, 0}.
  constexpr Vec3 rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // Near-zero length falls back to the identity, which is still a valid rotation.
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Euler angles in degrees, the inverse of euler() (yaw in -180..180).
  Vec3 toEuler() const;
  // Heading of the forward (+z) axis about +y, in degrees.
  float yawDegrees() const {
    Vec3 f = rotate({0, 0, 1});
    return std::atan2(f.x, f.z) * kRadToDeg;
  }
};

// Between two rotations by t (0..1), along the shorter way; for steps small enough that a normalised
// straight blend is as good as a slerp.
inline Quat nlerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float s = d < 0 ? -1.0f : 1.0f;
  return Quat{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
              a.w + (s * b.w - a.w) * t}
      .normalized();
}

inline Vec3 Quat::toEuler() const {
  // Yaw-pitch-roll (YXZ) decomposition.
  float sinPitch = 2.0f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin would return NaN.
  sinPitch = sinPitch > 1 ? 1 : (sinPitch < -1 ? -1 : sinPitch);
  // asin keeps pitch within -90..90, so other angles can come back than went in: euler({120, 0,
  // 0}) returns pitch 60 with yaw and roll both half a turn, which is the same rotation.
  float pitch = std::asin(sinPitch);
  float yawR = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
  float roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  return {pitch * kRadToDeg, yawR * kRadToDeg, roll * kRadToDeg};
}

// Colour with channels 0..1; the game names 8-bit colours, built with rgb8().
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return rgb8(255, 235, 4); }
};

// Both comparisons are false for a NaN, so it passes through unchanged.
template <typename T>
constexpr T clampTo(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace zv
