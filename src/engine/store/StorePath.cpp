/*
 * Leaves the choice of data folder to userPath, naming progress.db.
 */
#include "engine/store/StorePath.h"

#include "engine/core/UserDirs.h"

namespace zv {

std::string defaultStorePath() {
  return userPath("XDG_DATA_HOME", ".local/share", "progress.db");
}

}  // namespace zv
