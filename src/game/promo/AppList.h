#pragma once
// The cross-promotion list as the endpoint sends it, and the small text rules of its entries.
// Pure functions of text, so the parsing can be tested (and fuzzed) without a network or a scene.
//
// A reply is a five-character lead, then pieces joined by "<->": a package identifier, a display
// name and an icon address for each app, in that order. Only whole groups of three count.
#include <string>
#include <string_view>
#include <vector>

namespace zv::game {

struct AppListEntry {
  std::string package;  // store package identifier
  std::string name;     // display name
  std::string iconUrl;  // icon address
};

struct AppList {
  // False when the reply holds no list: shorter than the lead, or no separator after it.
  bool received = false;
  std::vector<AppListEntry> apps;    // kept apps, in list order
  std::vector<std::string> refused;  // identifiers that are not store package names, skipped
};

inline constexpr std::string_view kAppListSeparator = "<->";
inline constexpr size_t kAppListLead = 5;  // characters skipped at the start of a reply

AppList parseAppList(std::string_view body);

// A store package name: one or more of A–Z, a–z, 0–9, "_" and ".". The identifier goes into a
// store link, so anything else (a "/", a "?", a space) is refused.
bool isPackageId(std::string_view id);

// "market://details?id=" followed by the identifier.
std::string storeLink(std::string_view package);

// Names over 9 characters keep their first 9, lose a space that ends them, and take a "."
// ("Puzzle Land" → "Puzzle La.", "Jump Kit Go" → "Jump Kit."). Characters, not bytes: a name in
// UTF-8 is never cut inside a letter.
std::string shortenAppName(std::string_view name);

}  // namespace zv::game
