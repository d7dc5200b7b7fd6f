// A window config from anywhere: read as the game reads config.json. Whatever it holds, the config that
// comes out is one the window can be made from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/DesktopConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string message;
  const zv::app::DesktopConfig c = zv::app::parseDesktopConfig(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", message);
  if (c.width < 320 || c.width > 16384 || c.height < 240 || c.height > 16384) std::abort();
  if (!c.language.empty() && c.language != "en" && c.language != "tr" && c.language != "auto") std::abort();
  return 0;
}
