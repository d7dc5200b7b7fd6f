#pragma once
// Reading a JSON file from disk the one way every file the game reads is read: a folder where the file
// belongs, a file too large to be one of the game's own, or a file that cannot be read gives a clear
// reason instead of an exception or an endless read. The text then goes through parseJson (JsonText.h),
// which also refuses nesting too deep for the code that walks the document.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zv {

// Far above any file the game ships (the largest is about 110 KB), far below what would stall a start.
inline constexpr std::size_t kMaxJsonFileBytes = 16u << 20;

struct JsonFileText {
  std::string text;
  bool missing = false;  // nothing at the path: an optional file may treat this as "use the defaults"
  std::string error;     // empty when `text` holds the whole file; otherwise why not (no path in it)
};

JsonFileText readJsonText(const std::string& path);

// readJsonText, then parseJson. Empty on success, otherwise "reason" or "$.json.path: reason" (no path
// of the file in it). `missing` (if given) is set when nothing is at the path.
std::string readJsonFile(const std::string& path, nlohmann::json& out, bool* missing = nullptr);

}  // namespace zv
