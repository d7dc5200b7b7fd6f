#include "engine/core/UserDirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace zv {

std::string userPath(const char* xdgVariable, const char* homeFallback, const std::string& leaf) {
  // A relative value is ignored, as the rules say, so a stray one cannot scatter files around
  // whatever folder the game was started from.
  const char* xdg = std::getenv(xdgVariable);
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zorvanti/" + leaf;
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
    home = h;
  } else if (const passwd* account = getpwuid(getuid());
             account && account->pw_dir && account->pw_dir[0] == '/') {
    home = account->pw_dir;  // started with no environment (a service, `env -i`)
  }
  if (home.empty()) return {};
  return home + "/" + homeFallback + "/zorvanti/" + leaf;
}

std::string defaultLogPath() {
  return userPath("XDG_STATE_HOME", ".local/state", "zorvanti.log");
}

std::error_code makePrivateFolders(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return {};
  const fs::path parent = fs::path(folder).lexically_normal().parent_path();
  if (!parent.empty() && parent != fs::path(folder).lexically_normal()) {
    if (auto e = makePrivateFolders(parent.string())) return e;
  }
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
  return {};
}

}  // namespace zv
