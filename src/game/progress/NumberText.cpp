#include "game/progress/NumberText.h"

#include <charconv>
#include <cmath>

namespace zv::game {

std::string numberText(float value) {
  // The largest float has 39 digits before the point; fixed notation never needs more.
  char buf[64];
  if (!std::isfinite(value)) return "0";
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace zv::game
