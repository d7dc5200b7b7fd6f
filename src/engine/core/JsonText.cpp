#include "engine/core/JsonText.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zv {

namespace {

using Json = nlohmann::json;

// The parser's id for a number it read but cannot hold.
constexpr int kNumberOverflow = 406;
// A file with more bad numbers than this is not worth rescuing.
constexpr int kMaxRescued = 1000;

// Follows the parse only to say where it stopped; run again only after a parse failed.
class PathTracker {
 public:
  bool null() { return value(); }
  bool boolean(bool) { return value(); }
  bool number_integer(Json::number_integer_t) { return value(); }
  bool number_unsigned(Json::number_unsigned_t) { return value(); }
  bool number_float(Json::number_float_t, const std::string&) { return value(); }
  bool string(std::string&) { return value(); }
  bool binary(Json::binary_t&) { return value(); }
  bool start_object(std::size_t) {
    levels_.push_back({false, 0, {}});
    return true;
  }
  bool key(std::string& k) {
    levels_.back().key = k;
    return true;
  }
  bool end_object() {
    levels_.pop_back();
    return value();
  }
  bool start_array(std::size_t) {
    levels_.push_back({true, 0, {}});
    return true;
  }
  bool end_array() {
    levels_.pop_back();
    return value();
  }
  bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception&) {
    position_ = position;
    token_ = lastToken;
    path_ = "$";
    for (const Level& l : levels_) path_ += l.array ? "[" + std::to_string(l.index) + "]" : "." + l.key;
    return false;
  }

  const std::string& path() const { return path_; }
  const std::string& token() const { return token_; }
  std::size_t position() const { return position_; }

 private:
  struct Level {
    bool array;
    std::size_t index;  // of the element being read
    std::string key;    // of the member being read
  };
  bool value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    return true;
  }

  std::vector<Level> levels_;
  std::string path_ = "$";
  std::string token_;
  std::size_t position_ = 0;
};

struct Failure {
  int id = 0;
  std::string message;  // "$.path: reason"
  PathTracker where;
};

// One pass over the text, outside strings, counting open brackets; iterative, so any depth is safe to look
// at. Empty when the text nests no deeper than kMaxJsonDepth.
std::string checkDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        return "$: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " +
               std::to_string(i) + ")";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

bool tryParse(std::string_view text, Json& out, Failure& failure) {
  if (std::string deep = checkDepth(text); !deep.empty()) {
    failure.message = std::move(deep);
    return false;
  }
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::exception& e) {
    failure.id = e.id;
    Json::sax_parse(text, &failure.where);
    const std::string reason = e.id == kNumberOverflow
                                   ? "a number too large for a double (" + failure.where.token() + ")"
                                   : "not valid JSON (" + std::string(e.what()) + ")";
    failure.message = failure.where.path() + ": " + reason;
    return false;
  }
}

}  // namespace

bool nestsDeeperThan(const Json& doc, int limit) {
  std::vector<std::pair<const Json*, int>> open{{&doc, 0}};
  while (!open.empty()) {
    auto [j, depth] = open.back();
    open.pop_back();
    if (!j->is_structured()) continue;
    if (depth + 1 > limit) return true;
    for (const Json& child : *j) open.emplace_back(&child, depth + 1);
  }
  return false;
}

std::string parseJson(std::string_view text, Json& out) {
  Failure failure;
  return tryParse(text, out, failure) ? std::string() : failure.message;
}

std::string parseJsonKeepingGood(std::string_view text, Json& out, std::vector<std::string>& tooLarge) {
  std::string copy(text);
  for (int round = 0; round <= kMaxRescued; ++round) {
    Failure failure;
    if (tryParse(copy, out, failure)) return {};
    if (failure.id != kNumberOverflow || round == kMaxRescued) return failure.message;
    // The bad number is the last token read: it ends at or just before where the parser stopped.
    const std::string& token = failure.where.token();
    const std::size_t at = token.empty() ? std::string::npos : copy.rfind(token, failure.where.position());
    if (at == std::string::npos) return failure.message;
    copy.replace(at, token.size(), "null");
    tooLarge.push_back(failure.where.path());
  }
  return {};
}

}  // namespace zv
