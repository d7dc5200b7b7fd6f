// The race circuit must be drivable as the table lays it out: the lap closes on itself, never comes
// so close to itself that two stretches' walls meet, the finish lane leaves it clear of the circuit,
// the checkpoints stand in order between the grid and the lane, and every racer's line stays on the
// asphalt from the grid to the end of the lane.
#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/drift/DriftCourses.h"
#include "game/modes/race/RaceTrack.h"

namespace zv::game {
namespace {

struct Traced {
  const RaceTrackDef& def = raceTrack();
  CoursePath lap = traceCourse(def.course);
  CoursePath lane = traceLane(def, lap);
  float half = def.course.width * 0.5f;
};

TEST(RaceTrack, LapClosesAndNeverMeetsItself) {
  Traced t;
  ASSERT_TRUE(t.lap.error.empty()) << t.lap.error;
  EXPECT_LT(distance(t.lap.finish, t.lap.start), 0.5f);
  EXPECT_NEAR(std::fmod(t.lap.finishYaw - t.lap.startYaw + 720, 360), 0, 0.5f);
  // A minute to a minute and a half for a good driver.
  EXPECT_GT(t.lap.length, 1400);
  EXPECT_LT(t.lap.length, 2200);
  const float walls = 2 * (t.half + kRunoff + t.def.barrierGap) + 2;
  for (size_t i = 0; i < t.lap.points.size(); ++i)
    for (size_t j = i + 1; j < t.lap.points.size(); ++j) {
      float apart = t.lap.distances[j] - t.lap.distances[i];
      if (std::min(apart, t.lap.length - apart) < 60) continue;
      ASSERT_GE(distance(t.lap.points[i], t.lap.points[j]), walls)
          << "at " << t.lap.distances[i] << " m and " << t.lap.distances[j] << " m";
    }
}

TEST(RaceTrack, FinishLaneLeavesTheCircuit) {
  Traced t;
  ASSERT_TRUE(t.lane.error.empty()) << t.lane.error;
  EXPECT_NEAR(t.lane.length, t.def.laneLength, 0.5f);
  EXPECT_GT(distanceToPath(t.lap, poseAlong(t.lane, t.def.laneGate).position), t.half * 2);
  EXPECT_GT(distanceToPath(t.lap, poseAlong(t.lane, t.def.laneFinish).position), 2 * (t.half + kRunoff));
  EXPECT_LT(t.def.laneGate, t.def.laneFinish);
  EXPECT_LT(t.def.laneFinish, t.def.laneLength);
  // A lane's far end is its end, not its start again.
  EXPECT_GT(distance(poseAlong(t.lane, t.lane.length).position, t.lane.start), t.def.laneLength - 1);
}

TEST(RaceTrack, CheckpointsStandInOrderBetweenGridAndLane) {
  Traced t;
  const float laneFrom = t.lap.corners.back().from;
  float last = gridFront(t.def);
  EXPECT_LT(t.def.backGate, 19);  // behind every grid slot
  for (float s : t.def.checkpoints) {
    EXPECT_GT(s, last + 50);
    last = s;
  }
  EXPECT_GT(t.def.lastCheckpoint, last);
  EXPECT_LT(t.def.lastCheckpoint, laneFrom - 30);
  for (const GridSlot& slot : t.def.grid) {
    EXPECT_GT(slot.ahead, t.def.backGate + 5);
    EXPECT_LT(std::abs(slot.side), t.half - 1.5f);
  }
}

TEST(RaceTrack, EveryRacersLineStaysOnTheAsphalt) {
  Traced t;
  for (const RacerLine& racer : t.def.racers) {
    std::vector<Vec3> line = racingLine(t.def, t.lap, racer);
    ASSERT_GT(line.size(), 60u);
    for (size_t i = 0; i < line.size(); ++i) {
      float off = std::min(distanceToPath(t.lap, line[i]), distanceToPath(t.lane, line[i]));
      ASSERT_LE(off, t.half - 1) << "marker " << i;
      if (i > 0) {
        ASSERT_LE(distance(line[i - 1], line[i]), kStraightStep + 16) << "marker " << i;
      }
    }
    EXPECT_LT(distance(line.back(), poseAlong(t.lane, t.def.laneLength).position), 10);
  }
}

}  // namespace
}  // namespace zv::game
