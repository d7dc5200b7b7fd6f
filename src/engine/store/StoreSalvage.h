#pragma once
// What can still be read from a damaged save, so that one damaged row costs that row and not the whole
// progress. The file is only read, never changed: it is moved aside as it was found.
//
// The rows are read in key order from the front until the damage stops the read, then from the back
// until it stops again, so a damaged page costs only the rows on it. A file whose header is damaged
// (SQLite then refuses it whole) is read from a copy in memory with the header put right.
#include <cstddef>
#include <string>

#include "engine/store/StoreTable.h"

namespace zv {

struct SalvagedRows {
  StoreTable rows;         // every row that could be read, none of them dirty
  std::size_t lost = 0;    // rows known to be there that could not be read
  bool lostKnown = false;  // false when the damage hid how many rows there were
};

SalvagedRows salvageRows(const std::string& path);

// Why the 100-byte file header cannot be one the store wrote (empty when it can, or when the file is too
// short to have a header). SQLite refuses some such headers and quietly opens others read-only.
std::string headerProblem(const std::string& path);

}  // namespace zv
