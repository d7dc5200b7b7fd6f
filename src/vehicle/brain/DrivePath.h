#pragma once
// A way for a driver to follow: points on the ground with the distance along the way to each. Built
// from a route's markers, a traced course or a parking leg; the planner reads bends off it and finds
// where along it a car is.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace zv::driver {

class DrivePath {
 public:
  DrivePath() = default;
  // Through the points in order; a loop closes back onto the first.
  DrivePath(const std::vector<Vec3>& points, bool loop);

  void clear();
  void add(Vec3 point);  // ground point, m; the distance along grows by the step from the last
  void setLoop(bool loop) { loop_ = loop; }

  size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  bool loop() const { return loop_; }
  Vec3 point(size_t i) const { return points_[i]; }
  float distanceAt(size_t i) const { return along_[i]; }  // m from the first point
  float length() const;                                   // m, the closing stretch of a loop included
  const std::vector<Vec3>& points() const { return points_; }
  const std::vector<float>& distances() const { return along_; }

  // The point nearest `p` on the ground, searched from index `from` onwards over at most
  // `maxPoints` points and `maxMetres` of way, so a way that passes near itself does not make a
  // driver jump. On a loop the search wraps.
  size_t nearest(Vec3 p, size_t from, size_t maxPoints, float maxMetres) const;
  // The first index at or past `from` whose distance along reaches `s` (the last point if none).
  size_t indexReaching(size_t from, float s) const;
  // The point `s` metres along (wrapping on a loop; held at the ends of an open way).
  Vec3 pointAt(float s) const;
  // Heading change per metre at point i (1/m, unsigned); 0 at the ends of an open way.
  float curvatureAt(size_t i) const;
  // Index i + n, wrapped on a loop, clamped to the last point otherwise.
  size_t step(size_t i, size_t n) const;
  // Metres of way from point i forward to point j (wrapping on a loop).
  float metresBetween(size_t i, size_t j) const;

 private:
  std::vector<Vec3> points_;
  std::vector<float> along_;
  bool loop_ = false;
};

}  // namespace zv::driver
