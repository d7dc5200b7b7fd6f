#pragma once
// The player's desktop settings, kept between runs in $XDG_CONFIG_HOME/zorvanti/config.json
// (~/.config/zorvanti/config.json): where the window was, how big, whether full screen, and extra key
// bindings, and the language. A player may edit the file; one that cannot be read gives the defaults and
// one message.
//
//   {"window": {"width": 1280, "height": 720, "x": 80, "y": 60, "fullscreen": false},
//    "keys": {"I": "up", "K": "down", "J": "left", "L": "right", "Left Shift": "space"},
//    "language": "tr"}
//
// "language" is the setting of that name ("en", "tr" or "auto": the locale's); `--set language=...` wins.
// "keys" maps an SDL key name (as SDL_GetScancodeName spells it) to a game key ("escape", "space",
// "enter", "left", "right", "up", "down", "a", "d", "w", "s", "p", "r", "n", "f3"); the default keys
// (arrows, WASD, space, escape, enter) keep working beside them.
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace zv::app {

struct DesktopConfig {
  static constexpr int kCentred = -1;
  int width = 1280, height = 720;  // window size, pixels
  int x = kCentred, y = kCentred;  // window position, pixels
  bool fullscreen = false;
  std::vector<std::pair<SDL_Scancode, Key>> keys;
  std::string language;  // "en", "tr", "auto"; empty: not given

  bool operator==(const DesktopConfig&) const = default;
};

std::string desktopConfigPath();

// A missing file gives the defaults and no message; a bad file or a bad entry gives the defaults for
// what is bad (the rest is kept) and says what was wrong in `message`.
DesktopConfig loadDesktopConfig(const std::string& path, std::string& message);
// The same for text already read; `path` names it in the message.
DesktopConfig parseDesktopConfig(std::string_view text, const std::string& path, std::string& message);
// "" or what went wrong. The folder is made.
std::string saveDesktopConfig(const std::string& path, const DesktopConfig& config);

}  // namespace zv::app
