/*
 * Expands repeat blocks by walking the document recursively and writing a second one.
 * Expander::expand() copies plain values and hands each repeat to block(), which checks it, fills
 * the placeholders of one copy through substitute() and gives the result back to expand(), so
 * inner blocks are handled after the outer placeholders are filled. The copy count is shared by
 * the whole walk, and the first error ends it, carried up as a path with a reason.
 */
#include "engine/scene/SceneRepeat.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"

namespace zv {

namespace {

constexpr int64_t kMaxCount = 1000;    // copies of one block
constexpr size_t kMaxCopies = 100000;  // copies of all blocks of one file, nesting included
constexpr const char* kKey = "repeat";

// Serves one document: copies adds up over all its blocks, so each run needs a fresh Expander.
struct Expander {
  size_t copies = 0;

  std::string expand(const nlohmann::json& in, const std::string& path, nlohmann::json& out) {
    if (in.is_array()) {
      out = nlohmann::json::array();
      for (size_t i = 0; i < in.size(); ++i) {
        const nlohmann::json& e = in[i];
        // Paths use the index in the input, not in the output: after a block of 3 copies at [1],
        // the next element is reported as [2] although it lands at index 4.
        const std::string at = path + "[" + std::to_string(i) + "]";
        // With any member beside "repeat" the element is an ordinary object, and the copies become
        // members of it instead of elements of the array.
        if (e.is_object() && e.size() == 1 && e.contains(kKey)) {
          nlohmann::json made = nlohmann::json::array();
          if (auto err = block(e[kKey], at + ".repeat", made); !err.empty()) return err;
          for (auto& m : made) out.push_back(std::move(m));
        } else {
          nlohmann::json v;
          if (auto err = expand(e, at, v); !err.empty()) return err;
          out.push_back(std::move(v));
        }
      }
      return {};
    }
    if (in.is_object()) {
      out = nlohmann::json::object();
      for (auto& [k, v] : in.items()) {
        // The plain members go in first, wherever "repeat" stands among them, so the clash check
        // below sees them all.
        if (k == kKey) continue;
        nlohmann::json x;
        if (auto err = expand(v, path + "." + k, x); !err.empty()) return err;
        out[k] = std::move(x);
      }
      if (!in.contains(kKey)) return {};
      const std::string at = path + ".repeat";
      nlohmann::json made = nlohmann::json::array();
      if (auto err = block(in[kKey], at, made); !err.empty()) return err;
      for (auto& m : made) {
        if (!m.is_object()) return at + ".each: in an object, a repeat makes members: expected an object";
        for (auto& [k, v] : m.items()) {
          // Also catches two copies making the same name, as when a member name in the template
          // has no placeholder and count is 2.
          if (out.contains(k)) return at + ": the repeat makes the member \"" + k + "\" a second time";
          out[k] = std::move(v);
        }
      }
      return {};
    }
    out = in;
    return {};
  }

  // One block: its copies, each expanded in turn, into `made` (an array).
  std::string block(const nlohmann::json& b, const std::string& at, nlohmann::json& made) {
    if (!b.is_object())
      return at + ": expected {\"count\": N, \"as\": \"n\", \"each\": ...}, got " + codec::typeName(b);
    // An unknown key is an error, so a misspelt "from" cannot quietly fall back to 1.
    for (auto& [k, v] : b.items())
      if (k != "count" && k != "from" && k != "as" && k != "with" && k != "each")
        return at + "." + k + ": unknown key";
    // The order of the tests matters: the key must exist before the const lookup, and be an
    // integer before it is read as one. A count of 0 is valid and makes nothing, though "each" is
    // still required.
    if (!b.contains("count") || !b["count"].is_number_integer() || b["count"].get<int64_t>() < 0 ||
        b["count"].get<int64_t>() > kMaxCount)
      return at + ".count: expected a whole number from 0 to " + std::to_string(kMaxCount);
    int64_t from = 1;
    if (b.contains("from")) {
      if (!b["from"].is_number_integer() || b["from"].get<int64_t>() < -1000000 ||
          b["from"].get<int64_t>() > 1000000)
        return at + ".from: expected a whole number from -1000000 to 1000000";
      from = b["from"].get<int64_t>();
    }
    std::string as = "i";
    if (b.contains("as")) {
      if (!b["as"].is_string() || !isName(b["as"].get<std::string>()))
        return at + ".as: expected a name of letters, digits and _ (not starting with a digit)";
      as = b["as"].get<std::string>();
    }
    if (!b.contains("each")) return at + ".each: missing: what to repeat";
    const int64_t count = b["count"].get<int64_t>();
    // Per-copy values: "with": {"open": [true, false, ...]}, one value for each copy.
    std::vector<std::pair<std::string, const nlohmann::json*>> columns;
    if (b.contains("with")) {
      if (!b["with"].is_object()) return at + ".with: expected an object of arrays, one value per copy";
      for (auto& [name, values] : b["with"].items()) {
        if (!isName(name) || name == as)
          return at + ".with." + name + ": expected a name other than \"" + as + "\"";
        if (!values.is_array() || values.size() != static_cast<size_t>(count))
          return at + ".with." + name + ": expected an array of " + std::to_string(count) + " values";
        columns.emplace_back(name, &values);
      }
    }
    // Counted before any copy is made, and again for each run of an inner block: 18 outer copies
    // with 3 inner ones each add up to 18 + 54 = 72. With 1000 in 1000, the total stands at 100000
    // after 99 inner runs and the next one is refused.
    copies += static_cast<size_t>(count);
    if (copies > kMaxCopies) return at + ": more than " + std::to_string(kMaxCopies) + " copies in one file";
    for (int64_t k = 0; k < count; ++k) {
      std::vector<Mark> marks{{as, nlohmann::json(from + k)}};
      for (auto& [name, values] : columns) marks.push_back({name, (*values)[static_cast<size_t>(k)]});
      for (Mark& m : marks) m.prepare();
      nlohmann::json x;
      // Substitution reaches into nested blocks before they are expanded, so an inner count may be
      // "{=n}". An inner block that reuses the outer name finds its placeholders already filled
      // with the outer number. The path is the template's, the same for every copy.
      if (auto err = expand(substitute(b["each"], marks), at + ".each", x); !err.empty()) return err;
      made.push_back(std::move(x));
    }
    return {};
  }

  // A placeholder: "{name}" in text, "{=name}" for the whole value.
  struct Mark {
    std::string name;
    nlohmann::json value;
    std::string text, inText, whole;
    void prepare() {
      // A string goes into text without its JSON quotes; other values are written as JSON, such as
      // 7 or true.
      text = value.is_string() ? value.get<std::string>() : value.dump();
      inText = "{" + name + "}";
      whole = "{=" + name + "}";
    }
  };

  static bool isName(const std::string& s) {
    if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
    for (char c : s)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
        return false;
    return true;
  }

  // Searches only the source text, so inserted text is not scanned again for the same mark. A mark
  // has at least its braces, so every hit moves pos forward.
  static std::string replaced(const std::string& s, const std::string& mark, const std::string& with) {
    std::string r;
    size_t pos = 0;
    for (size_t hit; (hit = s.find(mark, pos)) != std::string::npos; pos = hit + mark.size())
      r.append(s, pos, hit - pos).append(with);
    return r.append(s, pos, std::string::npos);
  }

  static nlohmann::json substitute(const nlohmann::json& j, const std::vector<Mark>& marks) {
    if (j.is_string()) {
      std::string str = j.get<std::string>();
      for (const Mark& m : marks) {
        // Keeps the JSON type: for copy 7, "{=n}" becomes the number 7 while "Level{n}" becomes
        // the string "Level7". Inside longer text or a member name, "{=n}" stays as it is.
        if (str == m.whole) return m.value;
        str = replaced(str, m.inText, m.text);
      }
      return str;
    }
    if (j.is_array()) {
      nlohmann::json r = nlohmann::json::array();
      for (auto& e : j) r.push_back(substitute(e, marks));
      return r;
    }
    if (j.is_object()) {
      nlohmann::json r = nlohmann::json::object();
      for (auto& [k, v] : j.items()) {
        std::string key = k;
        for (const Mark& m : marks) key = replaced(key, m.inText, m.text);
        r[key] = substitute(v, marks);
      }
      return r;
    }
    return j;
  }
};

}  // namespace

// A loop over a stack of its own, not a recursion: it runs on whatever document a file held.
bool hasRepeat(const nlohmann::json& doc) {
  std::vector<const nlohmann::json*> open{&doc};
  while (!open.empty()) {
    const nlohmann::json* j = open.back();
    open.pop_back();
    if (j->is_object() && j->contains(kKey)) return true;
    // Iterating over a plain JSON value yields that value itself, so without this test it would be
    // pushed again forever.
    if (j->is_structured())
      for (const nlohmann::json& child : *j) open.push_back(&child);
  }
  return false;
}

// `out` must be a different object from `doc`, since it is overwritten while `doc` is still being
// read. After an error it may hold a partial result.
std::string expandRepeats(const nlohmann::json& doc, nlohmann::json& out, const std::string& root) {
  // The expansion recurses once per level; a copy is never deeper than the document it came from.
  if (nestsDeeperThan(doc, kMaxJsonDepth))
    return root + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  Expander e;
  return e.expand(doc, root, out);
}

}  // namespace zv
