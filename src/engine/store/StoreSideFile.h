#pragma once
// The side file "<save>.unsaved": keys a game could not save at exit (another program held the save past
// the wait), kept in a small file of the save's own format until the next start takes them in.
#include <string>

#include "engine/store/StoreTable.h"

namespace zv {

std::string sideFilePath(const std::string& savePath);

// Writes the dirty keys of `table` into the side file, over what an earlier exit left there. "" or why not.
std::string writeSideFile(const std::string& savePath, const StoreTable& table);

// Writes each key of the side file into `table` (marking it dirty). Returns how many; 0 with `error` set
// when there is a side file that cannot be read.
std::size_t readSideFile(const std::string& savePath, StoreTable& table, std::string& error);

}  // namespace zv
