#pragma once
#include "app/Options.h"

namespace zv::app {
// The headless demo: a short scripted drive in the sandbox that ends with a screenshot, whose path
// it prints. Runs with no display. Returns the process exit code.
int runDemo(const Options& options);
}  // namespace zv::app
