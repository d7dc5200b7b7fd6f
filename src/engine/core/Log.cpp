#include "engine/core/Log.h"

#include <cstdio>

namespace zv {

void Log::write(std::string_view word, std::string_view detail) {
  std::string line(word);
  if (!detail.empty()) {
    line += ": ";
    line += detail;
  }
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  words_.emplace(word);
  lines_.push_back(std::move(line));
}

bool Log::seen(std::string_view word) const {
  return words_.count(std::string(word)) > 0;
}

bool Log::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::clear() {
  lines_.clear();
  words_.clear();
}

}  // namespace zv
