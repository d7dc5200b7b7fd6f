#pragma once
// The player's money ("paras") in the progress store.
#include <cstdint>
#include <string_view>

#include "engine/store/ProgressStore.h"

namespace zv::game {

inline constexpr std::string_view kParasKey = "paras";

// Adds amount (a negative amount takes money away) and returns the new balance. The balance stops at the
// int32 limits instead of wrapping: a wrapped balance would turn a rich player broke.
int32_t creditMoney(ProgressStore& store, int32_t amount);

// A purchase: takes amount away. The balance may go below zero; it only stops at the int32 limits.
void debitMoney(ProgressStore& store, int32_t amount);

}  // namespace zv::game
