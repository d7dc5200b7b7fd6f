#pragma once
// The page's URL opener: a checked address opens in a new tab, with no access back to the game's page.
#include <emscripten.h>

#include <string>

#include "sdk/UrlOpener.h"

namespace zv::web {

class BrowserUrlOpener final : public UrlOpener {
 public:
  bool launch(const std::string& url, Log& log) override;
};

}  // namespace zv::web
