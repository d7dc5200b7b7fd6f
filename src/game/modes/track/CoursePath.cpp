/*
 * Turns a course's move text into a sampled path and answers geometry questions about it.
 * traceCourse() feeds each parsed move to one Tracer, whose position, heading and running length
 * carry over, so the order of the moves shapes the road. finish() comes last because it needs the
 * total length. sideOfPath() measures against the sampled points, and outsideBoxes() uses it
 * through distanceToPath() to box in the ground beside the road.
 */
#include "game/modes/track/CoursePath.h"

#include <algorithm>
#include <cmath>

#include "vehicle/brain/PathText.h"

namespace zv::game {

namespace {

constexpr float kMaxCornerDeg = 270;  // one arc turns no further

class Tracer {
 public:
  explicit Tracer(const DriftCourseDef& def, CoursePath& out) : out_(out) {
    pos_ = {def.startX, 0, def.startZ};
    yaw_ = def.startYaw;
    out_.start = pos_;
    out_.startYaw = yaw_;
    addPoint(pos_);
  }

  void straight(float length) {
    Vec3 from = pos_;
    Vec3 to = pos_ + headingOf(yaw_) * length;
    // At least one step, so a move shorter than kSampleStep still adds its end point.
    int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
    for (int i = 1; i <= steps; ++i) addPoint(lerp(from, to, static_cast<float>(i) / steps));
    out_.segments.push_back({from, to, yaw_, false, 0});
    pos_ = to;
  }

  void arc(float degrees, float radius, int turn) {
    // Right turns grow the heading; the centre lies to that side of the car.
    Vec3 side = headingOf(yaw_ + 90.0f * turn);
    // From the origin at heading 0, a right turn of radius 30 has its centre at x = 30; after 90°
    // the path is at x = 30, z = 30.
    Vec3 centre = pos_ + side * radius;
    float yawIn = yaw_;
    int slices = std::max(1, static_cast<int>(std::ceil(degrees / kArcSliceDeg)));
    float step = degrees / slices;
    Vec3 apex = pos_;
    float arcFrom = length_;  // m along the path where the arc starts
    for (int i = 1; i <= slices; ++i) {
      float yawNow = yawIn + turn * step * i;
      // The point on the circle whose tangent has this heading.
      Vec3 p = centre - headingOf(yawNow + 90.0f * turn) * radius;
      Vec3 sliceStart = pos_;
      // The heading halfway through the slice is the chord's own direction: 90° in two slices
      // gives 22.5° and 67.5°.
      out_.segments.push_back({sliceStart, p, yawIn + turn * step * (i - 0.5f), true, turn});
      addPoint(p);
      pos_ = p;
      // With 5 slices the apex is the middle of the third chord; with 4 it is the point where the
      // second ends.
      if (i == (slices + 1) / 2) apex = slices % 2 ? lerp(sliceStart, p, 0.5f) : p;
    }
    yaw_ = yawIn + turn * degrees;
    out_.corners.push_back({apex, centre, radius, degrees, turn, yawIn, arcFrom, length_});
  }

  void marker(CourseMarker::Kind kind) { out_.markers.push_back({kind, pos_, yaw_, length_}); }

  void finish() {
    // The last gate stands on the final straight, just before the line.
    float back = std::min(kLastGateBefore, length_ * 0.5f);
    Vec3 gate = pos_ - headingOf(yaw_) * back;
    out_.markers.push_back({CourseMarker::kCheckpoint, gate, yaw_, length_ - back});
    out_.finish = pos_;
    out_.finishYaw = yaw_;
    out_.length = length_;
  }

 private:
  // Keeps points and distances the same size. Length is summed over the chords, so a bend measures
  // slightly less than its true arc.
  void addPoint(Vec3 p) {
    if (!out_.points.empty()) length_ += distance(out_.points.back(), p);
    out_.points.push_back(p);
    out_.distances.push_back(length_);
  }

  CoursePath& out_;
  Vec3 pos_;
  float yaw_ = 0;
  float length_ = 0;
};

}  // namespace

CoursePath traceCourse(const DriftCourseDef& def) {
  CoursePath out;
  Tracer t(def, out);
  const driver::PathText text = driver::readPath(def.path ? def.path : "", "CZ", kMaxCornerDeg);
  if (!text.error.empty()) {
    out.error = std::string("course \"") + def.name + "\": " + text.error;
    return out;
  }
  for (const driver::PathMove& m : text.moves) {
    if (m.kind == driver::PathMove::Kind::Mark) {
      t.marker(m.mark == 'C' ? CourseMarker::kCheckpoint : CourseMarker::kZone);
    } else if (m.dir < 0) {
      // The path keeps what was traced so far but finish() has not run, so callers must look at
      // error first.
      out.error = std::string("course \"") + def.name + "\": a road runs forwards only";
      return out;
    } else if (m.kind == driver::PathMove::Kind::Arc) {
      t.arc(m.degrees, m.radius, m.turn);
    } else {
      t.straight(m.length);
    }
  }
  // The constructor already added the start, so a text with only marks, or none, ends here with
  // one point.
  if (out.points.size() < 2) {
    out.error = std::string("course \"") + def.name + "\" has no road";
    return out;
  }
  t.finish();
  return out;
}

float distanceToPath(const CoursePath& path, Vec3 p) {
  return std::abs(sideOfPath(path, p));
}

// Signed distance on the ground plane, positive to the right of travel; height is ignored. A path
// with fewer than two points gives a huge distance.
float sideOfPath(const CoursePath& path, Vec3 p) {
  float best = 1e30f, side = 1;
  for (size_t i = 1; i < path.points.size(); ++i) {
    Vec3 a = path.points[i - 1], b = path.points[i];
    float ax = b.x - a.x, az = b.z - a.z;
    float len2 = ax * ax + az * az;
    // Two samples on the same spot have no direction, so the first one is used instead of dividing
    // by zero.
    float t = len2 > 0 ? ((p.x - a.x) * ax + (p.z - a.z) * az) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    float dx = p.x - (a.x + ax * t), dz = p.z - (a.z + az * t);
    float d2 = dx * dx + dz * dz;
    if (d2 < best) {
      best = d2;
      // The right of a heading (x, z) is (z, -x).
      side = dx * az - dz * ax >= 0 ? 1.0f : -1.0f;
    }
  }
  return side * std::sqrt(best);
}

}  // namespace zv::game

namespace zv::game {

std::vector<OutsideBox> outsideBoxes(const CoursePath& path, float edge, float band, float cell) {
  std::vector<OutsideBox> boxes;
  if (path.points.empty() || cell <= 0) return boxes;
  float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
  for (auto& p : path.points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  float reach = edge + band;
  minX -= reach, minZ -= reach, maxX += reach, maxZ += reach;
  int nx = static_cast<int>(std::ceil((maxX - minX) / cell));
  int nz = static_cast<int>(std::ceil((maxZ - minZ) / cell));
  // A cell is outside when even its corner nearest the road is beyond the edge.
  const float halfDiagonal = cell * 0.70711f;
  std::vector<char> outside(static_cast<size_t>(nx) * nz, 0);
  for (int iz = 0; iz < nz; ++iz)
    for (int ix = 0; ix < nx; ++ix) {
      Vec3 c{minX + (ix + 0.5f) * cell, 0, minZ + (iz + 0.5f) * cell};
      float d = distanceToPath(path, c);
      outside[static_cast<size_t>(iz) * nx + ix] = d - halfDiagonal > edge && d - halfDiagonal < reach;
    }
  // Runs along x in each row, then rows with the same run stacked into one box.
  struct Run {
    // Cell indices, with x1 and z1 one past the last cell.
    int x0, x1, z0, z1;
  };
  std::vector<Run> open, done;
  for (int iz = 0; iz < nz; ++iz) {
    std::vector<Run> row;
    for (int ix = 0; ix < nx;) {
      if (!outside[static_cast<size_t>(iz) * nx + ix]) {
        ++ix;
        continue;
      }
      int start = ix;
      while (ix < nx && outside[static_cast<size_t>(iz) * nx + ix]) ++ix;
      row.push_back({start, ix, iz, iz + 1});
    }
    std::vector<Run> next;
    for (auto& r : row) {
      // Only a run with exactly the same ends continues a box; one cell wider or narrower starts a
      // new one.
      auto it =
          std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.x0 == r.x0 && o.x1 == r.x1; });
      if (it != open.end()) {
        it->z1 = r.z1;
        next.push_back(*it);
        open.erase(it);
      } else {
        next.push_back(r);
      }
    }
    // Continued runs were erased from open above, so those left ended in the previous row and are
    // complete.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  for (auto& r : done)
    boxes.push_back({minX + r.x0 * cell, minZ + r.z0 * cell, minX + r.x1 * cell, minZ + r.z1 * cell});
  return boxes;
}

}  // namespace zv::game
