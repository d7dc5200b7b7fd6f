// The driving brain without a car: paths, bends, arcs, pursuit, the stuck watch and the pedals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vehicle/DriverMath.h"
#include "vehicle/brain/DrivePath.h"
#include "vehicle/brain/DrivePlanner.h"
#include "vehicle/brain/PathText.h"
#include "vehicle/brain/Pedals.h"
#include "vehicle/brain/StuckRecovery.h"

namespace zv::driver {
namespace {

// A circle of radius r about the origin, starting at (r, 0, 0), every `step` degrees.
DrivePath circle(float r, float step, bool loop) {
  std::vector<Vec3> pts;
  for (float a = 0; a < 360 - 1e-3f; a += step)
    pts.push_back({r * std::cos(a * kDegToRad), 0, r * std::sin(a * kDegToRad)});
  return DrivePath(pts, loop);
}

TEST(DrivePath, LoopsWrapAndOpenWaysHoldAtTheirEnds) {
  DrivePath square({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  EXPECT_FLOAT_EQ(square.length(), 40);
  EXPECT_NEAR(square.pointAt(35).z, 5, 1e-4);  // on the closing stretch
  EXPECT_NEAR(square.pointAt(45).x, 5, 1e-4);  // round again
  EXPECT_EQ(square.step(3, 2), 1u);
  EXPECT_FLOAT_EQ(square.metresBetween(3, 1), 20);
  square.setLoop(false);
  EXPECT_FLOAT_EQ(square.length(), 30);
  EXPECT_EQ(square.pointAt(99), (Vec3{0, 0, 10}));
  EXPECT_EQ(square.curvatureAt(0), 0);
}

TEST(DrivePath, NearestSearchesAheadOnlySoAWayThatPassesNearItselfDoesNotJump) {
  // Out along x, back along x 1 m beside it: from the start, the nearest point to a spot on the way
  // back is on the way out unless the search window reaches the way back.
  DrivePath hairpin({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 0, 1}, {10, 0, 1}, {0, 0, 1}}, false);
  Vec3 onWayBack{10, 0, 0.9f};
  EXPECT_EQ(hairpin.nearest(onWayBack, 0, 100, 15), 1u);
  EXPECT_EQ(hairpin.nearest(onWayBack, 3, 100, 1e30f), 4u);
  EXPECT_EQ(hairpin.nearest(onWayBack, 0, 1, 1e30f), 1u);  // at most one point past the start
}

TEST(DrivePlanner, BendsLimitTheSpeedOnTheBendAndBrakingBeforeIt) {
  BendLimits limits;
  limits.grip = 7;
  limits.braking = 6;
  DrivePath ring = circle(50, 5, true);
  // On the bend itself: what the tyres hold on its radius (within the sampling's error).
  EXPECT_NEAR(speedForBends(ring, 0, 0, limits), std::sqrt(7 * 50.0f), 0.3f);
  // A straight, then a bend 60 m ahead: as fast as still brakes to the bend's speed there.
  std::vector<Vec3> pts{{0, 0, 0}, {0, 0, 30}};
  for (float a = 0; a <= 90; a += 5)
    pts.push_back({-50 + 50 * std::cos(a * kDegToRad), 0, 60 + 50 * std::sin(a * kDegToRad)});
  DrivePath lead(pts, false);
  const float bend = std::sqrt(7 * 50.0f);
  EXPECT_NEAR(speedForBends(lead, 0, 0, limits), std::sqrt(bend * bend + 2 * 6 * 60), 1.0f);
  limits.horizon = 20;  // the bend lies beyond what it reads
  EXPECT_EQ(speedForBends(lead, 0, 0, limits), limits.cap);
}

TEST(DrivePlanner, ArcsAndPursuit) {
  // Straight ahead any speed holds; a point abeam at 20 m is on a 10 m circle.
  EXPECT_GT(arcSpeed(7, 20, 0), 1e3f);
  EXPECT_NEAR(arcSpeed(7, 20, kPi / 2), std::sqrt(70.0f), 1e-3);
  // Pure pursuit onto a 10 m circle to the right with a 2.5 m wheelbase: the Ackermann lock.
  const float lock = pursuitLock({0, 0, 0}, {0, 0, 1}, {10, 0, 10}, 2.5f, 1);
  EXPECT_NEAR(lock, std::atan(2.5f / 10) * kRadToDeg, 1e-3);
  EXPECT_NEAR(pursuitLock({0, 0, 0}, {0, 0, -1}, {-10, 0, -10}, 2.5f, -1), -lock, 1e-3)
      << "backing up, a bend the same way asks for the opposite lock";
  EXPECT_EQ(steerFor(2, 1), 1);
}

TEST(StuckRecovery, BacksUpAfterPushingInPlaceThenTriesAgain) {
  StuckRecovery s;
  int reversing = 0, step = 0;
  for (; step < 200 && reversing == 0; ++step) reversing += s.update(true, 0, 0.02f);
  EXPECT_NEAR(step * 0.02f, s.stuckTime + 0.04f, 0.03f);
  for (; step < 400 && s.update(false, 10, 0.02f); ++step) ++reversing;
  EXPECT_NEAR(reversing * 0.02f, s.reverseTime, 0.03f);
  // Moving, or not pushing, is never stuck.
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(s.update(true, 20, 0.02f) || s.update(false, 0, 0.02f));
}

struct BadPath {
  const char* text;
};
class PathWords : public ::testing::TestWithParam<BadPath> {};
TEST_P(PathWords, RefusesWhatItCannotRead) {
  EXPECT_FALSE(readPath(GetParam().text, "SC", 270).error.empty()) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Bad, PathWords,
                         ::testing::Values(BadPath{"X"}, BadPath{"F"}, BadPath{"F-2"}, BadPath{"FR5"},
                                           BadPath{"FR5:"}, BadPath{"FRx:90"}, BadPath{"F5x"},
                                           BadPath{"FL5:300"}, BadPath{"S2"}, BadPath{"Finf"}));

TEST(PathWords, ReadsMovesAndMarks) {
  PathText t = readPath("F5 S BL4.5:90 C", "SC");
  ASSERT_TRUE(t.error.empty()) << t.error;
  ASSERT_EQ(t.moves.size(), 4u);
  EXPECT_EQ(t.moves[1].mark, 'S');
  const PathMove& arc = t.moves[2];
  EXPECT_EQ(arc.dir, -1);
  EXPECT_EQ(arc.turn, -1);
  EXPECT_NEAR(arc.length, 4.5f * kPi / 2, 1e-4);
}

// Throttle below the band (growing with the speed missing, within its floor and 1), brake above it
// (harder the further above, never under its floor), the cruise inside; never both pedals.
TEST(Pedals, ThrottleBelowBrakeAboveCruiseBetween) {
  const PedalTuning t{.below = 1,
                      .above = 2,
                      .throttleAt = 0.2f,
                      .throttleGain = 0.1f,
                      .minThrottle = 0.4f,
                      .brakeSpan = 10,
                      .minBrake = 0.25f,
                      .cruise = 0.4f};
  struct Row {
    float speed;
    float throttle, brake;
  } rows[] = {
      {0, 1, 0},          // 20 short: capped at full
      {17, 0.5f, 0},      // 3 short: 0.2 + 0.3
      {18.5f, 0.4f, 0},   // 1.5 short: 0.35, held up to the floor
      {19.5f, 0.4f, 0},   // inside the band: cruise
      {21.9f, 0.4f, 0},   // still inside on the upper side
      {22.5f, 0, 0.25f},  // just above: the brake's floor
      {26, 0, 0.6f},      // 6 over: 6 / 10
      {40, 0, 1},         // far over: full
  };
  for (const Row& r : rows) {
    DriveInput in;
    pedalsFor(r.speed, 20, t, in);
    EXPECT_NEAR(in.throttle, r.throttle, 1e-5f) << r.speed;
    EXPECT_NEAR(in.brake, r.brake, 1e-5f) << r.speed;
  }
}

}  // namespace
}  // namespace zv::driver
