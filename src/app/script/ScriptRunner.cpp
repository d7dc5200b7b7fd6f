/*
 * Runs a script against the engine line by line. run() hands each line to runLine(), which splits
 * it into words and calls the command named by the first, or passes an `expect` line on to
 * expect() and its checks. An empty string means the line was carried out; any other is printed as
 * an error and the script goes on. The pass, fail and error counts belong to the runner, so they
 * add up over several runs.
 */
#include "app/script/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zv::app {

// A quoted word keeps its quote marks, so that later code can tell the text "5" from the number 5;
// inside it a backslash makes the next character literal. A # starts a comment only where a word
// could begin, so `a#b` is one word.
std::vector<std::string> splitWords(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      size_t end = i + 1;
      std::string word = "\"";
      while (end < line.size() && line[end] != '"') {
        if (line[end] == '\\' && end + 1 < line.size()) ++end;
        word += line[end++];
      }
      if (end >= line.size()) {
        error = "unterminated quote";
        return {};
      }
      words.push_back(word + "\"");
      i = end + 1;
      continue;
    }
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The size test keeps a lone quote mark from counting as both its own start and end.
bool isQuoted(const std::string& w) {
  return w.size() >= 2 && w.front() == '"' && w.back() == '"';
}
std::string unquote(const std::string& w) {
  return isQuoted(w) ? w.substr(1, w.size() - 2) : w;
}

namespace {

bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == 0;
}

}  // namespace

bool compare(const Value& got, const std::string& op, const std::string& expected, std::string& error) {
  static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">="};
  bool known = false;
  for (auto* o : kOps) known = known || op == o;
  if (!known) {
    error = "unknown comparison \"" + op + "\"";
    return false;
  }
  double want = 0;
  // Numbers are compared only if both sides are numeric; a quoted "5" goes to the text comparison
  // below.
  bool wantNumber = !isQuoted(expected) && parseNumber(expected, want);
  if (expected == "true" || expected == "false") {
    wantNumber = true;
    want = expected == "true" ? 1 : 0;
  }
  if (wantNumber && (got.kind == Value::Kind::Number || got.kind == Value::Kind::Bool)) {
    double g = got.number;
    if (op == "==") return g == want;
    if (op == "!=") return g != want;
    if (op == "<") return g < want;
    if (op == "<=") return g <= want;
    if (op == ">") return g > want;
    return g >= want;
  }
  // Text is ordered character by character, so "10" is less than "9". An object is compared by its
  // name, or as "null".
  std::string g = got.kind == Value::Kind::String   ? got.text
                  : got.kind == Value::Kind::Object ? (got.object ? got.object->name() : "null")
                                                    : got.describe();
  std::string w = unquote(expected);
  if (op == "==") return g == w;
  if (op == "!=") return g != w;
  if (op == "<") return g < w;
  if (op == "<=") return g <= w;
  if (op == ">") return g > w;
  return g >= w;
}

ScriptRunner::ScriptRunner(Engine& engine, std::FILE* out) : engine_(engine), out_(out), targets_(engine) {
  registerCoreCommands();
  registerCoreChecks();
  registerLayerCommands(*this);
}

void ScriptRunner::runFrames(long count) {
  for (long i = 0; i < count; ++i) {
    // Tested before each frame, so the frame in which quitting is requested still completes,
    // `afterFrame` included, and the rest are dropped.
    if (engine_.app().quitRequested) return;
    engine_.frame(frameTime_);
    if (afterFrame) afterFrame();
  }
}

std::string ScriptRunner::framesFor(double seconds, long& frames) const {
  // Game time runs at frame time × time scale; with the clock stopped, count real time instead.
  const double scale = engine_.time().timeScale > 0 ? engine_.time().timeScale : 1;
  // Rounds up to whole frames. Half a second at 60 frames a second is 30, but division may give a
  // hair more, which ceil would make 31; the small subtraction prevents that. At time scale 2 the
  // result is 15.
  const double count = std::ceil(seconds / (frameTime_ * scale) - 1e-6);
  // Checked as a double: a huge count does not fit the integer it would be converted to.
  if (!(count <= static_cast<double>(kMaxFrames))) {
    frames = 0;
    return "that wait takes more than " + std::to_string(kMaxFrames) +
           " frames at this frame rate and time scale";
  }
  frames = count > 0 ? static_cast<long>(count) : 0;
  return {};
}

void ScriptRunner::runSeconds(double seconds) {
  long frames = 0;
  // The message is dropped here, but a wait that is too long leaves `frames` at 0, so nothing
  // runs.
  framesFor(seconds, frames);
  runFrames(frames);
}

int ScriptRunner::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(out_, "ERROR: cannot read script %s\n", path.c_str());
    std::fprintf(out_, "0 passed, 0 failed\n");
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return run(ss.str());
}

int ScriptRunner::run(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string err = runLine(line, n);
    if (!err.empty()) {
      ++errors_;
      std::fprintf(out_, "ERROR line %d: %s\n", n, err.c_str());
    }
  }
  std::fprintf(out_, "%d passed, %d failed\n", passed_, failed_ + errors_);
  std::fflush(out_);
  return failed_ == 0 && errors_ == 0 ? 0 : 1;
}

std::string ScriptRunner::runLine(const std::string& line, int lineNumber) {
  std::string err;
  auto words = splitWords(line, err);
  if (!err.empty()) return err;
  if (words.empty()) return {};
  std::string name = words[0];
  words.erase(words.begin());
  if (name == "expect") return expect(words, lineNumber, line);
  auto it = commands_.find(name);
  if (it == commands_.end()) return "unknown command \"" + name + "\"";
  return it->second(*this, words);
}

std::string ScriptRunner::expect(const std::vector<std::string>& words, int line, const std::string& raw) {
  if (words.empty()) return "expect needs a check";
  std::vector<std::string> rest(words.begin() + 1, words.end());
  std::string name = words[0];
  // "no ad KIND" is the negation of "ad KIND".
  bool negate = false;
  // `expect no ad banner` arrives as "no", "ad", "banner" and becomes the check "ad" with the word
  // "banner".
  if (name == "no" && !rest.empty()) {
    negate = true;
    name = rest[0];
    rest.erase(rest.begin());
  }
  auto it = checks_.find(name);
  if (it == checks_.end()) return "unknown check \"" + name + "\"";
  std::string got, error;
  bool ok = it->second(*this, rest, got, error);
  // Comes before the negation, so `no` cannot turn a malformed check into a pass.
  if (!error.empty()) return error;
  if (negate) ok = !ok;
  std::string check = raw.substr(raw.find("expect") + 6);
  while (!check.empty() && check.front() == ' ') check.erase(check.begin());
  // Cuts a trailing comment from the text shown in the FAIL line, unless a quote mark comes before
  // the hash, which may then be part of a quoted word.
  if (size_t hash = check.find(" #"); hash != std::string::npos && check.find('"') > hash) check.resize(hash);
  if (ok) {
    ++passed_;
  } else {
    ++failed_;
    std::fprintf(out_, "FAIL line %d: %s: got %s\n", line, check.c_str(), got.c_str());
  }
  // A failed check is already counted, so it returns no message and run() does not count it again
  // as an error.
  return {};
}

}  // namespace zv::app
