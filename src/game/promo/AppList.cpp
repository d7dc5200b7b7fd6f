/*
 * Turns a reply into app entries: parseAppList() skips the lead, splits the rest at the separator
 * and reads the pieces in threes, sorting each group by isPackageId(). Lengths are counted in
 * UTF-8 characters, and advanceChars() turns such a count into the byte offset that substr()
 * needs.
 */
#include "game/promo/AppList.h"

namespace zv::game {

namespace {

// Byte offset just past the first `count` UTF-8 characters of `s` (or its size).
size_t advanceChars(std::string_view s, size_t count) {
  size_t i = 0;
  while (i < s.size() && count > 0) {
    ++i;
    // Continuation bytes (10xxxxxx) belong to the character already counted.
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --count;
  }
  return i;
}

size_t charCount(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Empty pieces are kept, so n separators give n + 1 pieces and the positions in each group of
// three stay aligned.
std::vector<std::string_view> splitAt(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> pieces;
  size_t from = 0;
  while (true) {
    size_t at = s.find(sep, from);
    if (at == std::string_view::npos) break;
    pieces.push_back(s.substr(from, at - from));
    from = at + sep.size();
  }
  pieces.push_back(s.substr(from));
  return pieces;
}

}  // namespace

AppList parseAppList(std::string_view body) {
  AppList list;
  if (charCount(body) < kAppListLead) return list;
  std::string_view rest = body.substr(advanceChars(body, kAppListLead));
  std::vector<std::string_view> pieces = splitAt(rest, kAppListSeparator);
  // One piece means no separator was found. A reply with separators but no whole group counts as
  // received, with no apps.
  if (pieces.size() <= 1) return list;
  list.received = true;
  // With 7 pieces, k = 0 and 1 pass (2 and 5 are below 7), k = 2 needs piece 8, and the seventh
  // piece is dropped.
  for (size_t k = 0; 3 * k + 2 < pieces.size(); ++k) {
    std::string_view package = pieces[3 * k];
    if (!isPackageId(package)) {
      list.refused.emplace_back(package);
      continue;
    }
    list.apps.push_back(
        {std::string(package), std::string(pieces[3 * k + 1]), std::string(pieces[3 * k + 2])});
  }
  return list;
}

bool isPackageId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string storeLink(std::string_view package) {
  return "market://details?id=" + std::string(package);
}

std::string shortenAppName(std::string_view name) {
  constexpr size_t kKeep = 9;
  if (charCount(name) <= kKeep) return std::string(name);
  std::string out(name.substr(0, advanceChars(name, kKeep)));
  if (!out.empty() && out.back() == ' ') out.pop_back();
  out += '.';
  return out;
}

}  // namespace zv::game
