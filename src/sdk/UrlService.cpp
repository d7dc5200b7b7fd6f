/*
 * Passes checked addresses to the desktop's opener or the recorder, as url.open stands at each
 * call, and keeps those accepted.
 */
#include "sdk/UrlService.h"

#include "engine/core/Engine.h"

namespace zv {

UrlService::UrlService(Engine& engine, std::unique_ptr<UrlOpener> system)
    : engine_(engine), system_(std::move(system)) {}

bool UrlService::opensForReal() const {
  return engine_.settings().getBool("url.open", false);
}

bool UrlService::open(const std::string& url) {
  UrlOpener& opener = opensForReal() ? *system_ : static_cast<UrlOpener&>(recorder_);
  if (!openUrl(url, engine_.log(), opener)) return false;
  opened_.push_back(url);
  return true;
}

// Asks system_ even while url.open is off, since an opener started earlier may fail later.
std::vector<std::string> UrlService::takeUnopened() {
  std::vector<std::string> unopened = system_->takeUnopened();
  for (const std::string& url : unopened) engine_.log().write("error", "nothing opened " + url);
  return unopened;
}

}  // namespace zv
