// Money lives in the progress store; these sit with the store tests because they guard the saved balance.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/store/MemoryStore.h"
#include "game/progress/Money.h"

namespace zv::game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The expected figure is the balance left in the store after the change.
struct MoneyCase {
  int32_t balance;
  int32_t amount;
  int32_t expected;
};

class CreditMoney : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(CreditMoney, AddsAndStopsAtTheInt32Limits) {
  MemoryStore store;
  store.writeInt("paras", GetParam().balance);
  // The returned balance and the stored one are checked separately, because a caller may show the
  // first while the next start reads the second.
  EXPECT_EQ(creditMoney(store, GetParam().amount), GetParam().expected);
  EXPECT_EQ(store.readInt("paras"), GetParam().expected);
}

// kMax - 10 plus 10 lands exactly on the limit; plus 11 would be one past it and stays at kMax.
// Negative amounts are accepted and stop at kMin in the same way.
INSTANTIATE_TEST_SUITE_P(Cases, CreditMoney,
                         ::testing::Values(MoneyCase{0, 250, 250}, MoneyCase{kMax - 10, 10, kMax},
                                           MoneyCase{kMax - 10, 11, kMax}, MoneyCase{kMax, kMax, kMax},
                                           MoneyCase{100, -300, -200}, MoneyCase{kMin + 5, -6, kMin},
                                           MoneyCase{kMin, kMin, kMin}));

class DebitMoney : public ::testing::TestWithParam<MoneyCase> {};

// There is no check for enough money here: 100 less 250 is stored as -150.
TEST_P(DebitMoney, SubtractsAndMayGoBelowZero) {
  MemoryStore store;
  store.writeInt("paras", GetParam().balance);
  debitMoney(store, GetParam().amount);
  EXPECT_EQ(store.readInt("paras"), GetParam().expected);
}

// 0 less kMin would be 2147483648, one more than kMax, so it stops at kMax. Negating the amount in
// 32 bits and crediting it would overflow on this row.
INSTANTIATE_TEST_SUITE_P(Cases, DebitMoney,
                         ::testing::Values(MoneyCase{500, 200, 300}, MoneyCase{100, 250, -150},
                                           MoneyCase{kMin + 1, 2, kMin}, MoneyCase{0, kMin, kMax}));

}  // namespace
}  // namespace zv::game
