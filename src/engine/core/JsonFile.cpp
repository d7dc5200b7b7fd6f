#include "engine/core/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <system_error>
#include <utility>

#include "engine/core/JsonText.h"

namespace zv {

namespace fs = std::filesystem;

JsonFileText readJsonText(const std::string& path) {
  JsonFileText read;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    read.missing = true;
    read.error = "cannot open the file";
    return read;
  }
  // An ifstream on a folder opens and then throws on the first read, so a folder is named as such first.
  if (fs::is_directory(status)) {
    read.error = "is a folder, not a file";
    return read;
  }
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path, ec) : 0;
  if (!ec && size > kMaxJsonFileBytes) {
    read.error = "the file is " + std::to_string(size) + " bytes, more than the " +
                 std::to_string(kMaxJsonFileBytes) + " a game file may have";
    return read;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    read.error = "cannot open the file";
    return read;
  }
  // A pipe or device has no size to check, so the read itself stops one byte past the cap.
  std::string text;
  char chunk[65536];
  try {
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      text.append(chunk, static_cast<std::size_t>(in.gcount()));
      if (text.size() > kMaxJsonFileBytes) {
        read.error =
            "the file is more than the " + std::to_string(kMaxJsonFileBytes) + " bytes a game file may have";
        return read;
      }
    }
  } catch (const std::ios_base::failure&) {
    in.setstate(std::ios::badbit);
  }
  if (in.bad()) {
    read.error = "cannot read the file";
    return read;
  }
  read.text = std::move(text);
  return read;
}

std::string readJsonFile(const std::string& path, nlohmann::json& out, bool* missing) {
  JsonFileText read = readJsonText(path);
  if (missing) *missing = read.missing;
  if (!read.error.empty()) return read.error;
  return parseJson(read.text, out);
}

}  // namespace zv
