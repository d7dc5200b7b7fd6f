/*
 * Changes the stored balance by reading it, doing the sum in 64 bits and clamping before the
 * write.
 */
#include "game/progress/Money.h"

#include <algorithm>
#include <limits>

namespace zv::game {

namespace {

int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t creditMoney(ProgressStore& store, int32_t amount) {
  // With 2147483000 stored, a credit of 1000 sums to 2147484000 and is stored as 2147483647.
  const int32_t balance = clampToInt32(int64_t{store.readInt(kParasKey)} + amount);
  store.writeInt(kParasKey, balance);
  return balance;
}

void debitMoney(ProgressStore& store, int32_t amount) {
  // Done in 64 bits: -amount itself overflows for INT32_MIN.
  store.writeInt(kParasKey, clampToInt32(int64_t{store.readInt(kParasKey)} - amount));
}

}  // namespace zv::game
