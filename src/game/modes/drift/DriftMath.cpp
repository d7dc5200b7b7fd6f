#include "game/modes/drift/DriftMath.h"

#include <charconv>

namespace zv::game {

std::string shortestText(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  if (res.ec != std::errc()) return "0";
  return std::string(buf, res.ptr);
}

}  // namespace zv::game
