#pragma once
// The studio's three social pages. Their addresses are settings (links.instagram, links.web,
// links.youtube) with built-in defaults; only http and https addresses are opened, anything else is
// refused with an "error" line, so a mistyped setting never reaches the system's opener.
#include <string>
#include <string_view>

namespace zv {
class Engine;
}

namespace zv::game {

enum class SocialLink { Instagram, Web, Youtube };

// The configured address of a link (the setting, or its default).
std::string socialLinkAddress(Engine& engine, SocialLink link);
// True for an http:// or https:// address with something after the scheme.
bool isWebAddress(std::string_view url);
// Opens the link through the URL opener; false if it was refused or there is no opener.
bool openSocialLink(Engine& engine, SocialLink link);

}  // namespace zv::game
