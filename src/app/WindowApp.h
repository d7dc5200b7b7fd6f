#pragma once
#include <chrono>

#include "app/Options.h"

namespace zv::app {
// runWindow's result when no window could be opened (the caller falls back to the demo).
constexpr int kNoWindow = 3;
// The game in a window: events in, one engine frame with the real frame time, one drawn frame,
// paced to the target frame rate. Returns the process exit code.
int runWindow(const Options& options, std::chrono::steady_clock::time_point processStart);
}  // namespace zv::app
