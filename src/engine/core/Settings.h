#pragma once
// Settings: named values that are not game state (ad unit identifiers, link addresses, latencies).
// Defaults come from assets/settings.json and the code's own fallbacks; `--set NAME=VALUE` overrides.
#include <map>
#include <string>
#include <string_view>

namespace zv {

class Log;

class Settings {
 public:
  // Reads a flat JSON object of strings, numbers and bools. A file that is not JSON is logged and ignored;
  // a bad value is logged and skipped, and the other settings of the file still apply.
  // A missing file is no error (false, nothing logged).
  bool loadFile(const std::string& path, Log& log);
  // The same for text already read; `origin` names it in the log.
  bool loadText(std::string_view text, const std::string& origin, Log& log);
  void set(std::string name, std::string value) {
    values_[std::move(name)] = std::move(value);
    ++generation_;
  }
  bool has(std::string_view name) const { return values_.find(std::string(name)) != values_.end(); }

  std::string getString(std::string_view name, std::string_view fallback) const;
  double getNumber(std::string_view name, double fallback) const;
  bool getBool(std::string_view name, bool fallback) const;
  const std::map<std::string, std::string>& all() const { return values_; }
  // Moves whenever a value may have changed, so a reader on a frame path can look again only then
  // instead of searching (and copying) the value every frame.
  unsigned generation() const { return generation_; }

 private:
  std::map<std::string, std::string> values_;
  unsigned generation_ = 0;
};

}  // namespace zv
