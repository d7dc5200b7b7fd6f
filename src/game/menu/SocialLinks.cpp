/*
 * Turns a link choice into an address and hands it to the platform's URL opener. The address comes
 * from the settings, with a built-in fallback, and must pass the scheme check before it is opened.
 * A refused address or an absent opener is logged and gives false.
 */
#include "game/menu/SocialLinks.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "sdk/UrlService.h"

namespace zv::game {

namespace {

struct LinkInfo {
  const char* setting;
  const char* fallback;
};

LinkInfo info(SocialLink link) {
  switch (link) {
    case SocialLink::Instagram:
      return {"links.instagram", "https://www.instagram.com/zorvantigames/"};
    case SocialLink::Web:
      return {"links.web", "https://zorvanti.example/"};
    case SocialLink::Youtube:
      return {"links.youtube", "https://www.youtube.com/@zorvantigames"};
  }
  return {"", ""};
}

// Only s is lowered, so prefix must be given in lower case. The cast is needed because tolower is
// undefined for negative char values.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string socialLinkAddress(Engine& engine, SocialLink link) {
  LinkInfo i = info(link);
  return engine.settings().getString(i.setting, i.fallback);
}

bool isWebAddress(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

bool openSocialLink(Engine& engine, SocialLink link) {
  std::string url = socialLinkAddress(engine, link);
  if (!isWebAddress(url)) {
    engine.log().write("error", "social link refused (only http and https open): \"" + url + "\"");
    return false;
  }
  auto* opener = engine.system<UrlService>();
  if (!opener) {
    engine.log().write("error", "no URL opener");
    return false;
  }
  // The opener's own result is passed on without a log entry.
  return opener->open(url);
}

}  // namespace zv::game
