// A string table from anywhere: read as the game reads strings.json, then every row it kept is shown in
// both languages, with a number put in, as a screen would ask for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::Log log;
  log.setEcho(false);
  zv::StringTable table;
  table.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", log);
  for (zv::Language language : {zv::Language::English, zv::Language::Turkish}) {
    table.setLanguage(language);
    for (const zv::StringTable::Row& row : table.rows()) {
      table.shown(row.english);
      table.shown(row.english + " 42");
    }
  }
  return 0;
}
