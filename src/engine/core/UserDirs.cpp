#include "engine/core/UserDirs.h"

#include <cstdlib>

namespace zv {

std::string userPath(const char* xdgVariable, const char* homeFallback, const std::string& leaf) {
  // A relative value is ignored, as the rules say, so a stray one cannot scatter files around
  // whatever folder the game was started from.
  const char* xdg = std::getenv(xdgVariable);
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zorvanti/" + leaf;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/" + homeFallback + "/zorvanti/" + leaf;
  return "zorvanti-" + leaf;
}

std::string defaultLogPath() {
  return userPath("XDG_STATE_HOME", ".local/state", "zorvanti.log");
}

}  // namespace zv
