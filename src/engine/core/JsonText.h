#pragma once
// Parsing JSON text so that a broken file names where it broke. The parser's own messages give a byte
// offset at best, and a number too large for a double is not even a parse error to it; every file the
// game reads (scenes, prefabs, the scene list, settings, strings, physics, the window config) is refused
// instead with a JSON path and a reason.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zv {

// Deeper nesting is refused before the parse: code that walks a document (the repeat expansion, copies,
// dumps) recurses once per level, and no file of the game comes near this.
inline constexpr int kMaxJsonDepth = 256;

// True if `doc` nests arrays and objects deeper than `limit` levels. Iterative, for documents built in
// code rather than parsed (a parsed one is never deeper than kMaxJsonDepth).
bool nestsDeeperThan(const nlohmann::json& doc, int limit);

// Empty on success, otherwise "$.json.path: reason".
std::string parseJson(std::string_view text, nlohmann::json& out);

// As parseJson, but a number too large for a double reads as null and its JSON path is added to
// `tooLarge`, so a flat file (settings) keeps the values around it.
std::string parseJsonKeepingGood(std::string_view text, nlohmann::json& out,
                                 std::vector<std::string>& tooLarge);

}  // namespace zv
