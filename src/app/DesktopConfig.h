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
// "enter", "left", "right", "up", "down", "a", "d", "w", "s", "p" (pause), "n" (boost), "f3" (frame
// timings); "r" does nothing on a desktop and is refused; the default keys
// (arrows, WASD, space, escape, enter) keep working beside them.
//
// The file is the player's: what the game does not know in it (other keys, bindings it cannot read) is
// written back as it was, and a file that is not JSON at all is moved aside to config.json.broken before
// the defaults are used, so nothing the player wrote is lost.
#include <SDL2/SDL.h>

#include <nlohmann/json.hpp>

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
  // The OPTIONS screen's sound and frame rate ("options": {"master": 0.8, "music": 0.7, "effects": 1,
  // "muted": false, "frameCap": 60, "vsync": true}); the window and language are the fields above.
  bool hasOptions = false;                            // the file had them: they beat the assets' settings
  float master = 0.8f, music = 0.7f, effects = 1.0f;  // 0..1
  bool muted = false;
  int frameCap = 60;  // frames per second; 0: no cap
  bool vsync = true;
  // The file as read, less what the fields above hold: written back beneath them.
  nlohmann::json kept = nlohmann::json::object();
  // The file did not parse and could not be moved aside either: it is never written over.
  bool leaveFile = false;
  bool movedAside = false;  // the file did not parse and is now PATH.broken

  bool operator==(const DesktopConfig&) const = default;
};

std::string desktopConfigPath();

// A missing file gives the defaults and no message; a bad entry gives the default for what is bad (the rest
// is used) and says what was wrong in `message`; a file that does not parse is moved aside to PATH.broken,
// and `message` says so and where.
DesktopConfig loadDesktopConfig(const std::string& path, std::string& message);
// The same for text already read; `path` names it in the message.
DesktopConfig parseDesktopConfig(std::string_view text, const std::string& path, std::string& message);
// "" or what went wrong. The folder is made.
std::string saveDesktopConfig(const std::string& path, const DesktopConfig& config);

}  // namespace zv::app
