// A settings file from anywhere: read as the game reads settings.json, then every value it kept is asked
// for as each of the three kinds the code reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::Log log;
  log.setEcho(false);
  zv::Settings settings;
  settings.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", log);
  for (const auto& [name, value] : settings.all()) {
    settings.getString(name, "");
    settings.getNumber(name, 0);
    settings.getBool(name, false);
  }
  return 0;
}
