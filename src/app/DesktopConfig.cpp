#include "app/DesktopConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/UserDirs.h"

namespace zv::app {

namespace {

using nlohmann::json;

// A whole number within [lo, hi] under `key`, or the fallback with a note of what was wrong.
int intAt(const json& o, const char* key, int lo, int hi, int fallback, std::string& message) {
  if (!o.contains(key)) return fallback;
  const json& v = o[key];
  if (v.is_number_integer() && v.get<long long>() >= lo && v.get<long long>() <= hi)
    return static_cast<int>(v.get<long long>());
  message += std::string(message.empty() ? "" : "; ") + "window." + key + " must be a whole number from " +
             std::to_string(lo) + " to " + std::to_string(hi);
  return fallback;
}

}  // namespace

std::string desktopConfigPath() {
  return userPath("XDG_CONFIG_HOME", ".config", "config.json");
}

DesktopConfig loadDesktopConfig(const std::string& path, std::string& message) {
  message.clear();
  const JsonFileText read = readJsonText(path);
  if (read.missing) return {};
  if (!read.error.empty()) {
    message = path + ": " + read.error + "; using the default window and keys";
    return {};
  }
  return parseDesktopConfig(read.text, path, message);
}

DesktopConfig parseDesktopConfig(std::string_view text, const std::string& path, std::string& message) {
  message.clear();
  DesktopConfig c;
  json root;
  if (!parseJson(text, root).empty() || !root.is_object()) {
    message = path + ": not a JSON object; using the default window and keys";
    return c;
  }
  std::string notes;
  if (root.contains("window")) {
    const json& w = root["window"];
    if (w.is_object()) {
      c.width = intAt(w, "width", 320, 16384, c.width, notes);
      c.height = intAt(w, "height", 240, 16384, c.height, notes);
      c.x = intAt(w, "x", -100000, 100000, c.x, notes);
      c.y = intAt(w, "y", -100000, 100000, c.y, notes);
      if (w.contains("fullscreen")) {
        if (w["fullscreen"].is_boolean())
          c.fullscreen = w["fullscreen"].get<bool>();
        else
          notes += std::string(notes.empty() ? "" : "; ") + "window.fullscreen must be true or false";
      }
    } else {
      notes += "\"window\" must be an object";
    }
  }
  if (root.contains("keys")) {
    const json& keys = root["keys"];
    if (keys.is_object()) {
      for (auto& [name, target] : keys.items()) {
        SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        Key k = target.is_string() ? keyFromName(target.get<std::string>()) : Key::Count;
        if (code == SDL_SCANCODE_UNKNOWN || k == Key::Count) {
          notes += std::string(notes.empty() ? "" : "; ") + "keys.\"" + name + "\" is not a key binding";
          continue;
        }
        c.keys.emplace_back(code, k);
      }
    } else {
      notes += std::string(notes.empty() ? "" : "; ") + "\"keys\" must be an object";
    }
  }
  if (root.contains("language")) {
    const json& l = root["language"];
    if (l.is_string() && (l == "en" || l == "tr" || l == "auto"))
      c.language = l.get<std::string>();
    else
      notes += std::string(notes.empty() ? "" : "; ") + "\"language\" must be \"en\", \"tr\" or \"auto\"";
  }
  if (!notes.empty()) message = path + ": " + notes + "; the defaults stand in for those";
  return c;
}

std::string saveDesktopConfig(const std::string& path, const DesktopConfig& c) {
  json keys = json::object();
  for (auto& [code, k] : c.keys) keys[SDL_GetScancodeName(code)] = std::string(keyName(k));
  json root = {
      {"window",
       {{"width", c.width}, {"height", c.height}, {"x", c.x}, {"y", c.y}, {"fullscreen", c.fullscreen}}},
      {"keys", keys}};
  if (!c.language.empty()) root["language"] = c.language;
  std::error_code ec;
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  // Written beside and moved over, so a crash mid-write never leaves half a file.
  std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + temp;
    out << root.dump(2) << "\n";
    if (!out) return "cannot write " + temp;
  }
  std::filesystem::rename(temp, path, ec);
  return ec ? "cannot replace " + path + ": " + ec.message() : std::string();
}

}  // namespace zv::app
