#pragma once
#include <chrono>

#include "app/Options.h"

namespace zv::app {
// runWindow's result when no window could be opened (the caller falls back to the demo).
constexpr int kNoWindow = 3;
// The game in a window (WindowGame), paced to the target frame rate, until it is closed. Returns the
// process exit code.
int runWindow(const Options& options, std::chrono::steady_clock::time_point processStart);
}  // namespace zv::app
