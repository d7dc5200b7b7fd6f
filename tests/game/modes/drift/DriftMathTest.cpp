// The roundings the drift labels, the score and the reward figure rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/drift/DriftMath.h"

namespace zv::game {
namespace {

// std::round would take 2.5 to 3; here a tie goes to the even side, so 2.5 gives 2 and 7.5 gives
// 8. 2.4 and 2.6 are no ties and go to the nearest.
TEST(DriftMath, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  };
  for (Case c : {Case{2.5, 2}, Case{7.5, 8}, Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{2.4, 2},
                 Case{2.6, 3}, Case{17.5, 18}, Case{100.5, 100}})
    EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

// A plain cast of 1e9 or NaN to a 16-bit integer is undefined in C++, so the limits and the 0 for
// NaN must come from explicit checks.
TEST(DriftMath, SixteenBitFiguresStopAtTheirRange) {
  EXPECT_EQ(toInt16(300.4), 300);
  EXPECT_EQ(toInt16(32767.4), 32767);
  EXPECT_EQ(toInt16(1e9), 32767);
  EXPECT_EQ(toInt16(-1e9), -32768);
  EXPECT_EQ(toInt16(std::nan("")), 0);
}

TEST(DriftMath, TextsAreShortAndNeverOverflow) {
  EXPECT_EQ(shortestText(5), "5");
  EXPECT_EQ(shortestText(2.5f), "2.5");
  EXPECT_EQ(shortestText(-25), "-25");
  EXPECT_EQ(wholeText(std::ceil(0.0)), "0");
  EXPECT_EQ(wholeText(1e12), "2147483647");
}

}  // namespace
}  // namespace zv::game
