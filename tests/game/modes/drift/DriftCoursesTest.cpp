// Every drift course must be drivable as laid out: its path reads, it stays on the map, it never comes
// so close to itself that the "fail" ground between two stretches disappears (a shortcut), and its
// length leaves time for the clock. One table row per level.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/modes/drift/DriftCourses.h"
#include "game/modes/track/CoursePath.h"

namespace zv::game {
namespace {

constexpr float kMapHalf = 330;    // m: courses keep off the traffic ring beyond this
constexpr float kMaxLength = 850;  // m a level may ask for within its 100 s

class DriftCourses : public ::testing::TestWithParam<int> {};

TEST_P(DriftCourses, IsReadableOnTheMapAndNeverMeetsItself) {
  const int level = GetParam();
  const DriftCourseDef& def = driftCourse(level);
  CoursePath p = traceCourse(def);
  ASSERT_TRUE(p.error.empty()) << p.error;
  EXPECT_LE(p.length, kMaxLength) << def.name;
  for (auto& q : p.points) {
    ASSERT_LE(std::abs(q.x), kMapHalf) << def.name;
    ASSERT_LE(std::abs(q.z), kMapHalf) << def.name;
  }
  // Two stretches far apart along the road must keep a band of "fail" cells between their gravel.
  const float edge = def.width * 0.5f + def.runoff;
  const float clearance = 2 * edge + 8;
  for (size_t i = 0; i < p.points.size(); ++i)
    for (size_t j = i + 1; j < p.points.size(); ++j) {
      if (p.distances[j] - p.distances[i] < 3 * edge + 20) continue;
      ASSERT_GE(distance(p.points[i], p.points[j]), clearance)
          << def.name << " at " << p.distances[i] << " m and " << p.distances[j] << " m";
    }
  // Gates and zones in road order, apart enough that a car can pass one before meeting the next.
  ASSERT_GE(p.markers.size(), 3u);
  EXPECT_EQ(p.markers.back().kind, CourseMarker::kCheckpoint);
  for (size_t i = 1; i < p.markers.size(); ++i)
    EXPECT_GE(p.markers[i].distance - p.markers[i - 1].distance, 25) << def.name << " marker " << i;
  // The "fail" ground never reaches the road nor the run-off.
  for (auto& b : outsideBoxes(p, edge, 14, 4))
    for (float x : {b.minX, b.maxX})
      for (float z : {b.minZ, b.maxZ}) EXPECT_GT(distanceToPath(p, {x, 0, z}), edge - 0.01f) << def.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, DriftCourses, ::testing::Range(1, kDriftCourseCount + 1));

TEST(DriftCourses, GetHarderLevelByLevel) {
  for (int n = 2; n <= kDriftCourseCount; ++n) {
    EXPECT_LE(driftCourse(n).width, driftCourse(n - 1).width) << "level " << n;
    EXPECT_LE(driftCourse(n).runoff, driftCourse(n - 1).runoff) << "level " << n;
  }
  EXPECT_LT(driftCourse(kDriftCourseCount).width, driftCourse(1).width);
}

TEST(DriftCourses, LeaveClearGroundPastTheKerbs) {
  // A wheel over the kerb is still on the course: every level keeps its "fail" ground that far beyond the
  // kerb's outer edge, and the first levels, where slides are learnt, keep it further.
  for (int n = 1; n <= kDriftCourseCount; ++n)
    EXPECT_GE(driftCourse(n).runoff, kKerbWidth + kClearPastKerb) << "level " << n;
  EXPECT_GE(driftCourse(1).runoff, kKerbWidth + 2 * kClearPastKerb);
  EXPECT_FLOAT_EQ(driftCourse(6).runoff, kKerbWidth + kClearPastKerb);
}

TEST(CoursePath, RefusesWhatItCannotRead) {
  for (const char* path : {"F60 X", "FR90", "FR90:", "F-5", "FL20:300", "Fabc", "B20", ""}) {
    DriftCourseDef def{"bad", 0, 0, 0, 20, path};
    EXPECT_FALSE(traceCourse(def).error.empty()) << path;
  }
}

TEST(CoursePath, TurnsRightTowardsPlusXOnItsRadius) {
  DriftCourseDef def{"arc", 0, 0, 0, 20, "FR30:90"};
  CoursePath p = traceCourse(def);
  ASSERT_TRUE(p.error.empty());
  EXPECT_NEAR(p.finish.x, 30, 0.01);
  EXPECT_NEAR(p.finish.z, 30, 0.01);
  EXPECT_NEAR(p.finishYaw, 90, 0.01);
  EXPECT_NEAR(p.length, 30 * kPi / 2, 0.3);
}

}  // namespace
}  // namespace zv::game
