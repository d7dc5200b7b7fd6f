// The level table places stages, gates and slots where a route's moves put the car, so a sign slip in
// a turn would move a whole level's slot; each row traces one route from the origin facing +z.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/parking/ParkLevels.h"
#include "game/modes/parking/ParkRoute.h"

namespace zv::game {
namespace {

constexpr CarShape kCar{0.9f, 2.2f, 1.5f};

struct RouteCase {
  const char* moves;
  float x, z, yaw;  // where the last mark (the slot) ends up: centre (m) and heading (degrees)
  int legs;
};

class TraceRoute : public ::testing::TestWithParam<RouteCase> {};

TEST_P(TraceRoute, EndsWhereTheMovesLead) {
  const RouteCase& c = GetParam();
  ParkRoute r = traceRoute(c.moves, {}, kCar);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_FALSE(r.marks.empty());
  const ParkPose end = r.marks.back().pose;
  EXPECT_EQ(r.marks.back().kind, RouteMarkKind::Slot);
  EXPECT_NEAR(end.x, c.x, 0.02f);
  EXPECT_NEAR(end.z, c.z, 0.02f);
  EXPECT_NEAR(end.yaw, c.yaw, 0.01f);
  EXPECT_EQ(static_cast<int>(r.legs.size()), c.legs);
}

// The rear axle starts 1.5 m behind the centre, at z = -1.5; a quarter turn of radius 5 moves it 5 m
// along and 5 m across, and the centre then sits 1.5 m ahead of it along the new heading.
INSTANTIATE_TEST_SUITE_P(Moves, TraceRoute,
                         ::testing::Values(RouteCase{"F10", 0, 10, 0, 1}, RouteCase{"B4", 0, -4, 0, 1},
                                           RouteCase{"FR5:90", 6.5f, 3.5f, 90, 1},
                                           RouteCase{"FL5:90", -6.5f, 3.5f, -90, 1},
                                           // Backwards steering right swings the tail right, the nose left.
                                           RouteCase{"BR5:90", 3.5f, -6.5f, -90, 1},
                                           RouteCase{"F2 S F2", 0, 4, 0, 2}, RouteCase{"F5 B5", 0, 0, 0, 2},
                                           RouteCase{"F3 G F3", 0, 6, 0, 1}));

TEST(TraceRoute, RefusesWhatItCannotRead) {
  for (const char* bad : {"X5", "F", "FR5", "FR5:", "F-2", "FRx:90", "F5 S2"})
    EXPECT_FALSE(traceRoute(bad, {}, kCar).error.empty()) << bad;
}

TEST(TraceRoute, EveryLevelOfTheTableTraces) {
  ASSERT_EQ(parkLevels().size(), 18u);
  for (size_t i = 0; i < parkLevels().size(); ++i) {
    const ParkLevel& level = parkLevels()[i];
    ParkRoute r = traceRoute(level.route, level.start, kParkCar);
    EXPECT_TRUE(r.error.empty()) << "level " << i + 1 << ": " << r.error;
  }
}

}  // namespace
}  // namespace zv::game
