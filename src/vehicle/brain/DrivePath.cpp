/*
 * Keeps a chain of points with the running distance to each, and answers queries by index or by
 * metres along it. points_ and along_ grow and clear together, so one index serves both. A loop's
 * closing stretch is stored in neither; length adds it, and the wrapping distance queries build on
 * that.
 */
#include "vehicle/brain/DrivePath.h"

#include <cmath>

#include "vehicle/DriverMath.h"

namespace zv::driver {

DrivePath::DrivePath(const std::vector<Vec3>& points, bool loop) : loop_(loop) {
  for (Vec3 p : points) add(p);
}

void DrivePath::clear() {
  points_.clear();
  along_.clear();
}

void DrivePath::add(Vec3 point) {
  // Must run before the point is stored, while points_.back() is still the previous one.
  along_.push_back(points_.empty() ? 0 : along_.back() + distance(points_.back(), point));
  points_.push_back(point);
}

float DrivePath::length() const {
  if (points_.empty()) return 0;
  return along_.back() + (loop_ ? distance(points_.back(), points_.front()) : 0);
}

size_t DrivePath::step(size_t i, size_t n) const {
  if (points_.empty()) return 0;
  if (loop_) return (i + n) % points_.size();
  return std::min(points_.size() - 1, i + n);
}

float DrivePath::metresBetween(size_t i, size_t j) const {
  if (j >= i) return along_[j] - along_[i];
  // On a 100 m loop, going from 90 m to 5 m is 100 - 90 + 5 = 15 m.
  return loop_ ? length() - along_[i] + along_[j] : 0;
}

size_t DrivePath::nearest(Vec3 p, size_t from, size_t maxPoints, float maxMetres) const {
  if (points_.empty()) return 0;
  const Vec3 q = flat(p);
  size_t best = from;
  float bestD = 1e30f;
  const size_t n = points_.size();
  for (size_t k = 0; k <= maxPoints && k < n; ++k) {
    const size_t i = loop_ ? (from + k) % n : from + k;
    if (i >= n) break;
    const bool beyond =
        i >= from ? !(along_[i] < along_[from] + maxMetres) : metresBetween(from, i) >= maxMetres;
    if (beyond) break;
    const float d = (flat(points_[i]) - q).lengthSq();
    // Strictly less, so the earlier of two equally near points wins.
    if (d < bestD) bestD = d, best = i;
  }
  return best;
}

size_t DrivePath::indexReaching(size_t from, float s) const {
  size_t i = from;
  while (i + 1 < points_.size() && along_[i] < s) ++i;
  return i;
}

Vec3 DrivePath::pointAt(float s) const {
  if (points_.empty()) return {};
  const float total = length();
  // Adding total before the second fmod brings a negative s into range: on a 100 m loop, -10
  // becomes 90 and 230 becomes 30.
  if (loop_ && total > 0) s = std::fmod(std::fmod(s, total) + total, total);
  if (s <= 0) return points_.front();
  for (size_t i = 1; i < points_.size(); ++i)
    if (along_[i] >= s) {
      const float span = along_[i] - along_[i - 1];
      return span > 0 ? lerp(points_[i - 1], points_[i], (s - along_[i - 1]) / span) : points_[i];
    }
  if (!loop_) return points_.back();
  // Past the last stored distance, only the loop's closing stretch is left.
  const float span = total - along_.back();
  return span > 0 ? lerp(points_.back(), points_.front(), (s - along_.back()) / span) : points_.front();
}

float DrivePath::curvatureAt(size_t i) const {
  const size_t n = points_.size();
  if (n < 3) return 0;
  if (!loop_ && (i == 0 || i + 1 >= n)) return 0;
  return curvature(points_[(i + n - 1) % n], points_[i], points_[(i + 1) % n]);
}

}  // namespace zv::driver
