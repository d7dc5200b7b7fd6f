#pragma once
// A course as the road designer writes it, for a drift level and the race circuit alike: a start
// pose, a road width and a path in the car package's path words (vehicle/brain/PathText.h), forwards
// only, as in "F60 FR30:90 C F40 FL18:120 Z F50". The tracer turns it into a centreline sampled every few
// metres, with the checkpoints and hold zones at the places the path names. Pure data: the course builder
// makes objects from it and the tests check every level's geometry without a scene.
//
// Marks: C a checkpoint gate here; Z a hold zone here (its middle here, along the road). An arc
// turns at most 270 degrees. The path's end is the finish line; a last checkpoint stands just
// before it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zv::game {

inline constexpr float kRunoff = 4;        // m of gravel beside the asphalt of a course that sets none
inline constexpr float kKerbWidth = 1.2f;  // m: a bend's kerbs lie on the gravel, along the asphalt's edge

struct DriftCourseDef {
  const char* name;      // shown on the level's sign
  float startX, startZ;  // m
  float startYaw;        // degrees, 0 along +z, growing towards +x
  float width;           // m of asphalt
  const char* path;
  float runoff = kRunoff;  // m of gravel beside the asphalt, the kerbs included; beyond it the "fail" ground
};

struct CourseMarker {
  enum Kind { kCheckpoint, kZone };
  Kind kind;
  Vec3 position;   // on the centreline, m
  float yaw;       // degrees, the road's heading there
  float distance;  // m along the path
};

// One piece of road: a straight, or one slice of an arc.
struct CourseSegment {
  Vec3 from, to;  // m
  float yaw;      // degrees, heading from `from` to `to`
  bool arc;       // a slice of a corner (kerbs, joints)
  int turn;       // on an arc: +1 right, -1 left; 0 on a straight
};

struct CoursePath {
  std::vector<Vec3> points;      // centreline, m, every kSampleStep or closer
  std::vector<float> distances;  // m along the path at each point
  std::vector<CourseSegment> segments;
  std::vector<CourseMarker> markers;  // in path order, the last checkpoint included
  struct Corner {
    Vec3 apex;       // centreline point in the middle of the arc, m
    Vec3 centre;     // the arc's centre, m
    float radius;    // m
    float degrees;   // size of the turn
    int turn;        // +1 right, -1 left
    float yawIn;     // heading entering the corner, degrees
    float from, to;  // m along the path where the arc starts and ends
  };
  std::vector<Corner> corners;
  Vec3 start, finish;                 // m
  float startYaw = 0, finishYaw = 0;  // degrees
  float length = 0;                   // m
  std::string error;                  // empty when the path was understood
};

inline constexpr float kSampleStep = 4.0f;    // m between centreline points on straights
inline constexpr float kArcSliceDeg = 7.5f;   // degrees of arc per road slice
inline constexpr float kLastGateBefore = 10;  // m from the last checkpoint to the finish line
inline constexpr float kZoneLength = 12;      // m of road a hold zone covers, its middle at its mark

// Heading vector of a yaw in degrees (0 = +z, 90 = +x).
inline Vec3 headingOf(float yawDeg) {
  return {std::sin(yawDeg * kDegToRad), 0, std::cos(yawDeg * kDegToRad)};
}

CoursePath traceCourse(const DriftCourseDef& def);

// Distance from a point to the centreline, in the ground plane (m).
float distanceToPath(const CoursePath& path, Vec3 p);
// The same distance with a side: positive to the right of the road's heading, negative to its left.
float sideOfPath(const CoursePath& path, Vec3 p);

}  // namespace zv::game

namespace zv::game {

// A trigger box beyond the course edge, axis-aligned (m).
struct OutsideBox {
  float minX, minZ, maxX, maxZ;
};

// The ground beyond `edge` metres from the centreline, out to `edge` + `band`, as few boxes as a
// grid of `cell`-metre squares allows. Parts of the course closer together than that leave no box
// between them, so the boxes never cover road.
std::vector<OutsideBox> outsideBoxes(const CoursePath& path, float edge, float band, float cell);

}  // namespace zv::game
