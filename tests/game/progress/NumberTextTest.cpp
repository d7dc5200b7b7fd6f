/*
 * Checks that numberText writes a float as plain decimal digits, without an exponent, from 0 up to
 * the largest float.
 */
#include "game/progress/NumberText.h"

#include <gtest/gtest.h>

namespace zv::game {
namespace {

TEST(NumberText, PlainDigitsAtEverySize) {
  struct Row {
    float value;
    const char* text;
  };
  // 2147483647 has no exact float and becomes 2147483648 before the call, hence the differing
  // text.
  const Row rows[] = {
      {0, "0"},
      {5, "5"},
      {2.5f, "2.5"},
      {-25, "-25"},
      {100000, "100000"},
      {1e6f, "1000000"},
      {123456792, "123456792"},
      {2147483647.0f, "2147483648"},
      {-1e10f, "-10000000000"},
  };
  for (const Row& r : rows) EXPECT_EQ(numberText(r.value), r.text) << r.text;
  // The largest float has 39 digits before the point, so a small fixed buffer would not hold it.
  EXPECT_EQ(numberText(3.4028235e38f).size(), 39u);
}

}  // namespace
}  // namespace zv::game
