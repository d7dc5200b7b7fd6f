/*
 * Turns the text of a path into a list of moves, one whitespace-separated word at a time. readPath
 * hands each word to readMove with a fresh PathMove; readMove fills it in and returns an error
 * text, empty on success. The first bad word ends the reading, and the moves ahead of it stay in
 * the result, so callers must look at the error before using them.
 */
#include "vehicle/brain/PathText.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Math.h"

namespace zv::driver {

namespace {

// A positive, finite number at `text[pos]`; moves `pos` past it.
bool readNumber(const std::string& text, size_t& pos, float& out) {
  const char* begin = text.c_str() + pos;
  char* end = nullptr;
  // strtof stops at the first character it cannot use: in "FR6:90" it reads 6 and leaves pos on
  // the colon. The finite test turns away "inf", "nan" and overflowing numbers.
  out = std::strtof(begin, &end);
  if (end == begin || !std::isfinite(out) || out <= 0) return false;
  pos += static_cast<size_t>(end - begin);
  return true;
}

std::string readMove(const std::string& word, std::string_view marks, float maxArc, PathMove& m) {
  const char first = word[0];
  if (word.size() == 1 && first != 'F' && first != 'B') {
    if (marks.find(first) == std::string_view::npos) return "unknown mark \"" + word + "\"";
    m.kind = PathMove::Kind::Mark;
    m.mark = first;
    return {};
  }
  if (first != 'F' && first != 'B') return "unknown move \"" + word + "\"";
  m.dir = first == 'F' ? 1 : -1;
  size_t pos = 1;
  if (pos < word.size() && (word[pos] == 'R' || word[pos] == 'L')) {
    m.turn = word[pos] == 'R' ? 1 : -1;
    ++pos;
  }
  float value = 0;
  if (!readNumber(word, pos, value)) return "bad move \"" + word + "\"";
  if (m.turn == 0) {
    if (pos != word.size()) return "bad move \"" + word + "\"";
    m.kind = PathMove::Kind::Straight;
    m.length = value;
    return {};
  }
  if (pos >= word.size() || word[pos] != ':') return "a turn needs RADIUS:DEGREES in \"" + word + "\"";
  ++pos;
  float degrees = 0;
  if (!readNumber(word, pos, degrees) || pos != word.size() || degrees > maxArc)
    return "bad move \"" + word + "\"";
  m.kind = PathMove::Kind::Arc;
  m.radius = value;
  m.degrees = degrees;
  // Arc length is radius times angle in radians: FR6:90 gives 6 × 90 × π/180, about 9.42 m.
  m.length = value * degrees * kDegToRad;
  return {};
}

}  // namespace

PathText readPath(std::string_view text, std::string_view marks, float maxArcDegrees) {
  PathText out;
  std::istringstream words{std::string(text)};
  std::string word;
  while (words >> word) {
    PathMove m;
    out.error = readMove(word, marks, maxArcDegrees, m);
    if (!out.error.empty()) return out;
    out.moves.push_back(m);
  }
  return out;
}

}  // namespace zv::driver
