/*
 * Turns a flat JSON object into named text values and converts them back on reading. loadFile
 * hands the file's text to loadText, which stores strings, numbers and bools alike as text. Names
 * already present keep their value, so what is set first wins, and generation_ tells readers when
 * to look again.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace zv {

bool Settings::loadFile(const std::string& path, Log& log) {
  const JsonFileText read = readJsonText(path);
  if (read.missing) return false;
  if (!read.error.empty()) {
    log.write("error", "settings file " + path + ": " + read.error + "; using defaults");
    return false;
  }
  return loadText(read.text, path, log);
}

bool Settings::loadText(std::string_view text, const std::string& path, Log& log) {
  nlohmann::json j;
  std::vector<std::string> tooLarge;
  if (auto err = parseJsonKeepingGood(text, j, tooLarge); !err.empty()) {
    log.write("error", "settings file " + path + ": " + err + "; using defaults");
    return false;
  }
  if (!j.is_object()) {
    log.write("error", "settings file " + path + ": $: not a JSON object; using defaults");
    return false;
  }
  // One bad setting costs that setting only: the others in the file still apply.
  for (const std::string& at : tooLarge)
    log.write("error", "settings file " + path + ": " + at + ": a number too large for a double; ignored");
  bool ok = tooLarge.empty();
  // Moves once per accepted object, even if each of its names was already set.
  ++generation_;
  for (auto& [k, v] : j.items()) {
    if (has(k)) continue;  // --set given before the file wins
    if (v.is_string()) {
      values_[k] = v.get<std::string>();
    } else if (v.is_boolean()) {
      values_[k] = v.get<bool>() ? "true" : "false";
    } else if (v.is_number()) {
      values_[k] = v.dump();
    } else if (!v.is_null() || std::find(tooLarge.begin(), tooLarge.end(), "$." + k) == tooLarge.end()) {
      log.write("error",
                "settings file " + path + ": $." + k + ": expected a string, number or bool; ignored");
      ok = false;
    }
  }
  return ok;
}

std::string Settings::getString(std::string_view name, std::string_view fallback) const {
  auto it = values_.find(std::string(name));
  return it == values_.end() ? std::string(fallback) : it->second;
}

double Settings::getNumber(std::string_view name, double fallback) const {
  auto it = values_.find(std::string(name));
  if (it == values_.end()) return fallback;
  char* end = nullptr;
  double v = std::strtod(it->second.c_str(), &end);
  // The whole text must be a number: "12" gives 12, while "12px" and an empty text give the
  // fallback.
  return end && *end == 0 && end != it->second.c_str() ? v : fallback;
}

// The fallback serves only a missing name; a stored "yes" reads as false.
bool Settings::getBool(std::string_view name, bool fallback) const {
  auto it = values_.find(std::string(name));
  if (it == values_.end()) return fallback;
  return it->second == "true" || it->second == "1" || it->second == "on";
}

}  // namespace zv
