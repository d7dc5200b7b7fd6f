/*
 * Every line written is kept in memory for the queries and copied to stderr and to a file if they
 * are on. openFile may come late or be repeated; it affects only the lines after it.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace zv {

Log::~Log() {
  if (file_) std::fclose(file_);
}

std::string Log::openFile(const std::string& path, size_t keepBytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  // A missing file sets ec and so moves nothing. A rename that fails is ignored, and logging goes
  // on in the big file.
  if (auto size = fs::file_size(p, ec); !ec && size > keepBytes) fs::rename(p, path + ".old", ec);
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return path + ": " + std::strerror(errno);
  // The old file is closed only now, so a failed open leaves the current one in use.
  if (file_) std::fclose(file_);
  file_ = f;
  return {};
}

void Log::write(std::string_view word, std::string_view detail) {
  std::string line(word);
  if (!detail.empty()) {
    line += ": ";
    line += detail;
  }
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (file_) {
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);  // a crash must not take the lines that led to it
  }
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
