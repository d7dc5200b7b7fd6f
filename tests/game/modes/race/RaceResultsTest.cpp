// The race result panels' rows: the car across the line first whatever the distances say, the
// others by distance with their gap at their own average speed, and no division by nothing.
#include <gtest/gtest.h>

#include "game/modes/race/RaceResults.h"

namespace zv::game {
namespace {

TEST(RaceResults, PlacesInOrderWithTheWinnersTimeAndTheGaps) {
  // 100 s of race: RIVAL 2 crossed the line at 2000 m as followed (its last point is short of the
  // line); the player 100 m behind at 19.5 m/s; RIVAL 1 not off the line.
  const auto rows = raceResultRows(
      {{"YOU", 1950, false}, {"RIVAL 1", 0, false}, {"RIVAL 2", 1940, true}, {"RIVAL 3", 1800, false}}, 100);
  ASSERT_EQ(rows.size(), 4u);
  struct Case {
    const char *name, *time;
  } want[] = {{"1. RIVAL 2", "1:40.0"}, {"2. YOU", "+0.0 s"}, {"3. RIVAL 3", "+8.3 s"}, {"4. RIVAL 1", "--"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, want[i].name);
    EXPECT_EQ(rows[i].time, want[i].time) << want[i].name;
  }
  EXPECT_EQ(raceResultRows({{"YOU", 0, true}}, 0).front().time, "0:00.0");
}

TEST(RaceResults, ClockReadsMinutesSecondsAndTenths) {
  struct Case {
    float seconds;
    const char* want;
  } cases[] = {{83.42f, "1:23.4"}, {59.96f, "1:00.0"}, {5, "0:05.0"}, {-2, "0:00.0"}, {725.5f, "12:05.5"}};
  for (const auto& c : cases) EXPECT_EQ(raceClock(c.seconds), c.want) << c.seconds;
}

}  // namespace
}  // namespace zv::game
