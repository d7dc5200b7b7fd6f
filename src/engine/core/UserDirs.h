#pragma once
// The player's own folders, by the XDG base-directory rules: the game's progress under the data
// home, its diagnostic log under the state home, its settings under the config home.
#include <string>

namespace zv {

// $VAR/zorvanti/LEAF when VAR holds an absolute path, else $HOME/FALLBACK/zorvanti/LEAF; with no
// home at all (a bare service account), "zorvanti-LEAF" in the working folder.
std::string userPath(const char* xdgVariable, const char* homeFallback, const std::string& leaf);

// $XDG_STATE_HOME/zorvanti/zorvanti.log, or ~/.local/state/zorvanti/zorvanti.log.
std::string defaultLogPath();

}  // namespace zv
