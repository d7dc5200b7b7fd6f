#pragma once
#include "app/Options.h"

namespace zv::app {
// Runs an automation script with no window; returns the process exit code.
int runHeadless(const Options& options);
}  // namespace zv::app
