#pragma once
// The engine's diagnostic log. The game writes short fixed words ("gameover", "reklam", "error", ...)
// with an optional detail; the automation script's `log "word"` check asks whether a word was seen.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zv {

class Log {
 public:
  // Writes one line: the word, then the detail if any. Lines go to stderr unless echo is off.
  void write(std::string_view word, std::string_view detail = {});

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
};

}  // namespace zv
