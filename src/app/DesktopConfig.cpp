/*
 * Reads the player's config.json into a DesktopConfig and writes it back. loadDesktopConfig deals
 * with the file itself, missing, unreadable or broken, and hands good text to parseDesktopConfig,
 * which touches no disk and checks each entry on its own. Unknown top-level and window entries and
 * unreadable bindings go into `kept`; saveDesktopConfig starts from that and lays the fields over
 * it. The parser and the save must therefore agree on which entries belong to the fields.
 */
#include "app/DesktopConfig.h"

#include <cmath>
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
  // A missing entry is normal and adds no note.
  if (!o.contains(key)) return fallback;
  const json& v = o[key];
  // The range is tested as long long before narrowing, so 5000000000 cannot wrap into a valid int.
  // 1280.0 is refused too, since JSON numbers with a fraction part are stored as floats.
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
  // No file is the ordinary first start, so the defaults come without a message.
  if (read.missing) return {};
  if (!read.error.empty()) {
    message = path + ": " + read.error + "; using the default window and keys";
    return {};
  }
  json root;
  // This parse only decides whether the file must be moved aside; parseDesktopConfig parses the
  // same text again. An array such as [1, 2] is valid JSON but counts as broken, as it has no
  // named entries.
  std::string broken = parseJson(read.text, root);
  if (broken.empty() && !root.is_object()) broken = "not a JSON object";
  if (!broken.empty()) {
    // Written over at exit it would be gone: the player's bindings and language with it.
    DesktopConfig c;
    const std::string aside = path + ".broken";
    std::error_code ec;
    // This replaces a .broken file left by an earlier run. With `ec` a failure is reported here
    // instead of thrown.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      c.leaveFile = true;
      message = path + " is not readable JSON (" + broken + ") and could not be moved aside (" +
                ec.message() + "); using the default window and keys, and leaving the file as it is";
    } else {
      c.movedAside = true;
      message = path + " is not readable JSON (" + broken + "); moved aside to " + aside +
                "; using the default window and keys";
    }
    return c;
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
  // What the game reads is written anew from the fields; the rest goes back as it was.
  c.kept = root;
  // These go whole, so leftovers inside "window" and "keys" are put back one by one below. A name
  // added here must also be written by saveDesktopConfig, or it vanishes from the file at the next
  // save.
  for (const char* mine : {"window", "keys", "language", "options"}) c.kept.erase(mine);
  std::string notes;
  auto note = [&](const std::string& what) { notes += (notes.empty() ? "" : "; ") + what; };
  if (root.contains("window")) {
    const json& w = root["window"];
    if (w.is_object()) {
      // Each field's default is its own fallback: a width of 100 leaves 1280 and adds a note,
      // while a good height beside it is still used.
      c.width = intAt(w, "width", 320, 16384, c.width, notes);
      c.height = intAt(w, "height", 240, 16384, c.height, notes);
      // The range takes in kCentred (-1), so a window never placed comes through a save and a load
      // unchanged.
      c.x = intAt(w, "x", -100000, 100000, c.x, notes);
      c.y = intAt(w, "y", -100000, 100000, c.y, notes);
      if (w.contains("fullscreen")) {
        if (w["fullscreen"].is_boolean())
          c.fullscreen = w["fullscreen"].get<bool>();
        else
          note("window.fullscreen must be true or false");
      }
      // Indexing `kept` makes the "window" object on first use, so it is there only when something
      // unknown was found.
      for (auto& [name, value] : w.items())
        if (name != "width" && name != "height" && name != "x" && name != "y" && name != "fullscreen")
          c.kept["window"][name] = value;
    } else {
      note("\"window\" must be an object");
    }
  }
  if (root.contains("keys")) {
    const json& keys = root["keys"];
    if (keys.is_object()) {
      for (auto& [name, target] : keys.items()) {
        SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        // Key::Count stands for no key, so a target that is not a string fails the same test below
        // as a bad name.
        Key k = target.is_string() ? keyFromName(target.get<std::string>()) : Key::Count;
        if (k == Key::R) k = Key::Count;  // no game key of the desktop's: a binding to it would do nothing
        if (code == SDL_SCANCODE_UNKNOWN || k == Key::Count) {
          note("keys.\"" + name + "\" is not a key binding");
          c.kept["keys"][name] = target;  // left in the file for the player to mend
          continue;
        }
        c.keys.emplace_back(code, k);
      }
    } else {
      note("\"keys\" must be an object");
    }
  }
  if (root.contains("language")) {
    const json& l = root["language"];
    if (l.is_string() && (l == "en" || l == "tr" || l == "auto"))
      c.language = l.get<std::string>();
    else
      note("\"language\" must be \"en\", \"tr\" or \"auto\"");
  }
  if (root.contains("options")) {
    const json& o = root["options"];
    if (o.is_object()) {
      // Set by the object's presence alone: even an empty one counts, and the next save writes all
      // six values.
      c.hasOptions = true;
      auto volume = [&](const char* key, float& into) {
        if (!o.contains(key)) return;
        if (o[key].is_number() && o[key].get<double>() >= 0 && o[key].get<double>() <= 1)
          into = o[key].get<float>();
        else
          note(std::string("options.") + key + " must be a volume from 0 to 1");
      };
      auto flag = [&](const char* key, bool& into) {
        if (!o.contains(key)) return;
        if (o[key].is_boolean())
          into = o[key].get<bool>();
        else
          note(std::string("options.") + key + " must be true or false");
      };
      volume("master", c.master);
      volume("music", c.music);
      volume("effects", c.effects);
      flag("muted", c.muted);
      flag("vsync", c.vsync);
      // intAt words its notes for "window.", so its text goes to a scratch string that only tells
      // whether the check failed.
      std::string capNotes;
      c.frameCap = intAt(o, "frameCap", 0, 1000, c.frameCap, capNotes);
      if (!capNotes.empty()) note("options.frameCap must be a whole number from 0 to 1000");
    } else {
      note("\"options\" must be an object");
    }
  }
  if (!notes.empty()) message = path + ": " + notes + "; the defaults stand in for those";
  return c;
}

std::string saveDesktopConfig(const std::string& path, const DesktopConfig& c) {
  if (c.leaveFile) return path + " was not readable and is left as it is";
  json root = c.kept.is_object() ? c.kept : json::object();
  // Gives the object `kept` already had under the key, so the player's unknown entries stay in it.
  // An absent key is created as null by the lookup and then made an empty object.
  auto objectAt = [&](const char* key) -> json& {
    if (!root[key].is_object()) root[key] = json::object();
    return root[key];
  };
  json& window = objectAt("window");
  window["width"] = c.width, window["height"] = c.height, window["x"] = c.x, window["y"] = c.y;
  window["fullscreen"] = c.fullscreen;
  json& keys = objectAt("keys");
  // Laid over the kept bindings, so a working binding wins over an unreadable one of the same
  // name. The name is SDL's own spelling: "left shift" in the file comes back as "Left Shift".
  for (auto& [code, k] : c.keys) keys[SDL_GetScancodeName(code)] = std::string(keyName(k));
  if (!c.language.empty()) root["language"] = c.language;
  // Left out when the file had no options, so that saving a window size does not start overriding
  // the assets' settings.
  if (c.hasOptions)
    // Volumes in hundredths: a float's 0.8 would be written 0.800000011920929.
    root["options"] = {{"master", std::round(c.master * 100) / 100.0},
                       {"music", std::round(c.music * 100) / 100.0},
                       {"effects", std::round(c.effects * 100) / 100.0},
                       {"muted", c.muted},
                       {"frameCap", c.frameCap},
                       {"vsync", c.vsync}};
  std::error_code ec;
  std::filesystem::path p(path);
  if (p.has_parent_path()) makePrivateFolders(p.parent_path().string());
  // Written beside and moved over, so a crash mid-write never leaves half a file.
  std::string temp = path + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + temp;
    out << root.dump(2) << "\n";
    if (!out) return "cannot write " + temp;
  }
  // The new file lies in the same folder, so this is a plain replacement within one file system.
  // If it fails, the old file is still whole.
  std::filesystem::rename(temp, path, ec);
  return ec ? "cannot replace " + path + ": " + ec.message() : std::string();
}

}  // namespace zv::app
