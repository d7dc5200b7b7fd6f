#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zv::render {
// Writes RGBA pixels (top row first) as a PNG; an empty string or what went wrong.
std::string writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
}  // namespace zv::render
