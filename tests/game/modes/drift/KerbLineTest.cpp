// The line the drift pilot runs over the kerbs: out to the outside along every bend, back to the
// centreline on long straights and through hold zones, across the road between bends the other way
// round. Cases that differ only in their path are rows of one table; every level's course is checked too.
#include "game/modes/drift/KerbLine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/drift/DriftCourses.h"

namespace zv::game {
namespace {

constexpr float kRamp = 20;  // m of road per full lean

CoursePath trace(const char* path) {
  DriftCourseDef def{"line", 0, 0, 0, 20, path};
  CoursePath p = traceCourse(def);
  EXPECT_TRUE(p.error.empty()) << p.error;
  return p;
}

struct LeanCase {
  const char* path;
  float along;  // m
  float lean;   // expected
  const char* why;
};

const LeanCase kCases[] = {
    {"F100", 50, 0, "a straight keeps to the centreline"},
    {"F100 FR30:90 F100", 100 + 47.1f / 2, -1, "a right bend runs out to the left"},
    {"F100 FL30:90 F100", 100 + 47.1f / 2, 1, "a left bend runs out to the right"},
    {"F100 FR30:90 F100", 100, -1, "the whole arc is held"},
    {"F100 FR30:90 F100", 100 - kRamp / 2, -0.5f, "eased in halfway before the arc"},
    {"F100 FR30:90 F100", 100 - kRamp - 1, 0, "no lean further before it"},
    {"F100 FR30:90 F100", 100 + 47.1f + kRamp + 1, 0, "none after it either"},
    {"F100 FR30:90 F10 FL30:90 F100", 100 + 47.1f + 5, 0, "crossing the road between two bends"},
    {"F100 FR30:90 FL30:90 F100", 100 + 47.1f, 0, "crossing at the joint of two bends"},
    {"F100 FR30:90 FL30:90 F100", 100 + 47.1f / 2, -1, "the first of two bends still held"},
    {"F100 FR30:90 FL30:90 F100", 100 + 47.1f * 1.5f, 1, "the second too"},
    {"F100 FR30:90 F10 FR30:90 F100", 100 + 47.1f + 5, -1, "two bends the same way: stays out"},
    {"F100 FR30:90 F100 FR30:90 F100", 100 + 47.1f + 50, 0, "far apart: back to the middle between"},
    {"F100 FR30:90 Z F100", 100 + 47.1f, 0, "a hold zone right after a bend is on the centreline"},
    {"F100 FR30:90 Z F100", 100 + (47.1f - kZoneLength / 2) * 2 / 3 - 0.5f, -1,
     "the bend keeps two thirds of what the zone leaves it"},
};

TEST(KerbLine, LeansAsTheTableSays) {
  for (const auto& c : kCases) {
    CoursePath p = trace(c.path);
    EXPECT_NEAR(KerbLine(p, kRamp).lean(c.along), c.lean, 0.02f)
        << c.path << " at " << c.along << ": " << c.why;
  }
}

TEST(KerbLine, MovesWithoutJumps) {
  // Where the road leaves room, the lean changes a little from one metre to the next: between bends
  // the other way round, into a short bend, out of one into a hold zone.
  CoursePath p = trace("F100 FR30:90 FL30:90 F20 FR20:60 F30 Z F50");
  KerbLine line(p, kRamp);
  for (float s = 1; s < p.length; s += 1)
    ASSERT_LT(std::abs(line.lean(s) - line.lean(s - 1)), 0.2f) << "at " << s << " m";
}

class LevelKerbLine : public ::testing::TestWithParam<int> {};

TEST_P(LevelKerbLine, HoldsEveryBendOutAndEveryZoneInTheMiddle) {
  const DriftCourseDef& def = driftCourse(GetParam());
  CoursePath p = traceCourse(def);
  ASSERT_TRUE(p.error.empty()) << p.error;
  // The pilot's ramp on the widest road: 3 m of road per metre of lean.
  KerbLine line(p, 3 * def.width * 0.5f);
  for (const auto& c : p.corners) {
    float mid = (c.from + c.to) * 0.5f;
    EXPECT_FLOAT_EQ(line.lean(mid), static_cast<float>(-c.turn)) << def.name << " bend at " << c.from << " m";
  }
  for (const auto& m : p.markers)
    if (m.kind == CourseMarker::kZone) {
      EXPECT_FLOAT_EQ(line.lean(m.distance), 0) << def.name << " zone";
    }
  for (float s = 0; s <= p.length; s += 2) {
    ASSERT_GE(line.lean(s), -1);
    ASSERT_LE(line.lean(s), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelKerbLine, ::testing::Range(1, kDriftCourseCount + 1));

TEST(CoursePath, TellsTheSideOfAPoint) {
  // Northwards along +z: +x is to the right.
  CoursePath p = trace("F100");
  EXPECT_NEAR(sideOfPath(p, {3, 0, 50}), 3, 1e-4);
  EXPECT_NEAR(sideOfPath(p, {-2, 0, 50}), -2, 1e-4);
  EXPECT_NEAR(distanceToPath(p, {-2, 0, 50}), 2, 1e-4);
  // Round a right bend, the outside is to the left.
  CoursePath bend = trace("F10 FR30:90");
  const auto& c = bend.corners[0];
  Vec3 outside = c.centre - headingOf(c.yawIn + 45 + 90) * 40;
  EXPECT_NEAR(sideOfPath(bend, outside), -10, 0.1);
}

}  // namespace
}  // namespace zv::game
