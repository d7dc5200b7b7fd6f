#include "engine/store/StorePath.h"

#include <cstdlib>

namespace zv {

namespace {

// The XDG base-directory rules ignore a relative XDG_DATA_HOME, so a stray relative value cannot scatter
// saves around whatever folder the game was started from.
bool usableDir(const char* dir) {
  return dir != nullptr && dir[0] == '/';
}

}  // namespace

std::string defaultStorePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (usableDir(xdg)) return std::string(xdg) + "/zorvanti/progress.db";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/zorvanti/progress.db";
  // No home at all (a bare service account): the working folder is the only place left.
  return "zorvanti-progress.db";
}

}  // namespace zv
