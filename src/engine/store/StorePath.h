#pragma once
#include <string>

namespace zv {

// Where the progress file lives: $XDG_DATA_HOME/zorvanti/progress.db, or
// $HOME/.local/share/zorvanti/progress.db when XDG_DATA_HOME is unset, empty or not absolute.
std::string defaultStorePath();

}  // namespace zv
