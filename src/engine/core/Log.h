#pragma once
// The engine's diagnostic log. The game writes short fixed words ("gameover", "reklam", "error", ...)
// with an optional detail; the automation script's `log "word"` check asks whether a word was seen.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zv {

class Log {
 public:
  Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

  // Writes one line: the word, then the detail if any. Lines go to stderr unless echo is off, and
  // to the log file when one is open, there after the local date and time ("2027-01-05 06:01:02.345 +0100").
  void write(std::string_view word, std::string_view detail = {});
  // Appends every later line to a file (its folder is made). A file grown past `keepBytes` is moved
  // to PATH.old first, so the log stays small across many sessions. "" or what went wrong.
  std::string openFile(const std::string& path, size_t keepBytes = 512 * 1024);

  // True if a line with this word was written since the log was made (or last cleared).
  bool seen(std::string_view word) const;
  // True if any line (word or detail) contains the text.
  bool contains(std::string_view text) const;

  const std::vector<std::string>& lines() const { return lines_; }
  void setEcho(bool echo) { echo_ = echo; }
  void clear();

 private:
  std::vector<std::string> lines_;
  std::unordered_set<std::string> words_;
  bool echo_ = true;
  std::FILE* file_ = nullptr;
};

}  // namespace zv
