#pragma once
// Screenshots with no display: the current frame of an engine drawn on SDL's offscreen driver into
// a framebuffer of the asked size and written as a PNG.
#include <string>

#include "engine/core/Engine.h"

namespace zv::app {

// Returns an empty string or what went wrong.
std::string saveScreenshot(Engine& engine, const std::string& path, int width, int height);

}  // namespace zv::app
