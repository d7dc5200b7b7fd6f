#pragma once
// The repeat form of scene and prefab files: a numbered family written once.
//
//   { "repeat": { "count": 18, "from": 1, "as": "n", "each": TEMPLATE } }
//
// As an element of an array, an object whose only member is "repeat" stands for `count` copies of
// TEMPLATE; in any other object, a member "repeat" makes TEMPLATE (an object) `count` times and its
// members join that object's members. In each copy, "{n}" inside every string and member name
// is replaced by the copy's number (from, from + 1, ...), and a string that is exactly "{=n}" becomes
// that number as a JSON number (for number fields). `from` defaults to 1 and `as` to "i". An optional
// "with": {"open": [true, false, ...]} gives each copy its own value (one per copy, in order), used as
// "{=open}" for the whole value or "{open}" inside text. Repeats nest: an inner TEMPLATE may use the
// outer placeholders. A file without the key "repeat" is not copied.
//
// Scene example, 18 level buttons and the list that references them:
//   "children": [{"repeat": {"count": 18, "as": "n", "each": {"name": "Level{n}", ...}}}]
//   "levels": [{"repeat": {"count": 18, "as": "n", "each": "Grid/Level{n}"}}]
//   "repeat": {"count": 18, "as": "n", "each": {"score{n}": "Grid/Level{n}/Score"}}
#include <string>

#include <nlohmann/json.hpp>

namespace zv {

// True if any object of the document has a member named "repeat".
bool hasRepeat(const nlohmann::json& doc);

// Writes `doc` with every repeat block expanded into `out`. Returns an empty string on success,
// otherwise "$.json.path: reason" (the path in `doc`, as the file has it; `root` names `doc` itself).
std::string expandRepeats(const nlohmann::json& doc, nlohmann::json& out, const std::string& root = "$");

}  // namespace zv
