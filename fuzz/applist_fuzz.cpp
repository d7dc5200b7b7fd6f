// The cross-promotion endpoint's reply from anywhere: parsed into its apps as the promo screen does,
// with every kept entry's identifier, store link and shortened name worked out. No reply may crash
// the parser, and a kept identifier must be a store package name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/promo/AppList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  zv::game::AppList list = zv::game::parseAppList(body);
  for (const auto& app : list.apps) {
    if (!zv::game::isPackageId(app.package)) std::abort();  // a refused identifier reached a store link
    if (zv::game::storeLink(app.package).size() + zv::game::shortenAppName(app.name).size() == 0)
      std::abort();
  }
  return 0;
}
