/*
 * Keeps every written line in memory and copies it to stderr and to the log file when those are
 * on. write() fills both the line list and the word set; seen() looks up a whole word in the set,
 * while contains() scans the lines for a substring.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/UserDirs.h"

namespace zv {

Log::~Log() {
  if (file_) std::fclose(file_);
}

std::string Log::openFile(const std::string& path, size_t keepBytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (p.has_parent_path()) makePrivateFolders(p.parent_path().string());
  // A missing file makes file_size set ec, which skips the move; a file of exactly keepBytes also
  // stays.
  if (auto size = fs::file_size(p, ec); !ec && size > keepBytes) fs::rename(p, path + ".old", ec);
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return path + ": " + std::strerror(errno);
  // The previous file is closed only once the new one is open, so a failed open leaves logging as
  // it was.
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
    // The file is read after the fact, beside other programs' logs: each line says when, in local time.
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[48];
    const size_t n = std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    // Taken from the same instant as the seconds, so the two agree: 1234567 ms since the epoch
    // gives 567.
    const long ms = static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    char zone[8];
    std::strftime(zone, sizeof(zone), "%z", &local);
    std::fprintf(file_, "%.*s.%03ld %s %s\n", static_cast<int>(n), stamp, ms, zone, line.c_str());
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
  // The open file and the echo setting are kept.
  lines_.clear();
  words_.clear();
}

}  // namespace zv
