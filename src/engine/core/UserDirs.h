#pragma once
// The player's own folders, by the XDG base-directory rules: the game's progress under the data
// home, its diagnostic log under the state home, its settings under the config home.
#include <string>
#include <system_error>

namespace zv {

// $VAR/zorvanti/LEAF when VAR holds an absolute path, else HOME/FALLBACK/zorvanti/LEAF, where HOME is $HOME
// or, with that unset or relative, the account's home folder from the user database. Empty when there is
// no home at all: never a path in whatever folder the game was started from.
std::string userPath(const char* xdgVariable, const char* homeFallback, const std::string& leaf);

// What to tell a player for whom userPath found nothing.
constexpr const char* kNoHomeFolder =
    "no home folder: set HOME (or XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_STATE_HOME) to an absolute path";

// $XDG_STATE_HOME/zorvanti/zorvanti.log, or ~/.local/state/zorvanti/zorvanti.log.
std::string defaultLogPath();

// Makes `folder` and any parents missing, each new one readable by its owner alone (0700, as the XDG rules
// ask); folders already there keep their modes.
std::error_code makePrivateFolders(const std::string& folder);

}  // namespace zv
