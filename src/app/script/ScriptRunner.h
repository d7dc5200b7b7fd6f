#pragma once
// The automation script: one command a line, `#` starts a comment. See the README for the commands.
// The runner plays the game frame by frame at a fixed frame time, prints a FAIL line for each failed
// check and an ERROR line for each command in error, and ends with "N passed, M failed".
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/script/Targets.h"
#include "engine/core/Engine.h"

namespace zv::app {

class ScriptRunner {
 public:
  // A command gets its words (the command name removed); it returns an empty string or an error.
  using Command = std::function<std::string(ScriptRunner&, const std::vector<std::string>&)>;
  // A check gets its words; it sets `got` to what it saw and returns whether it held. An error
  // (a check that cannot be evaluated) goes into `error`.
  using Check = std::function<bool(ScriptRunner&, const std::vector<std::string>&, std::string& got,
                                   std::string& error)>;

  ScriptRunner(Engine& engine, std::FILE* out = stdout);

  void addCommand(const std::string& name, Command c) { commands_[name] = std::move(c); }
  void addCheck(const std::string& name, Check c) { checks_[name] = std::move(c); }

  // Runs a whole script text; returns the process exit code (0 all passed, 1 otherwise).
  int run(const std::string& text);
  int runFile(const std::string& path);
  // Runs one line (for tests and the console). Returns an empty string or the error.
  std::string runLine(const std::string& line, int lineNumber = 0);

  Engine& engine() { return engine_; }
  TargetResolver& targets() { return targets_; }
  // The most one `wait` or `frames` may ask for: an hour of game time, a million frames (four and a half
  // hours at 60 frames/s). Beyond that a script is wrong, not long.
  static constexpr double kMaxWaitSeconds = 3600;
  static constexpr long kMaxFrames = 1000000;

  // Runs frames at the runner's frame time.
  void runFrames(long count);
  void runSeconds(double seconds);
  // The frames a wait of `seconds` takes at the current frame rate and time scale; an error when that is
  // more than kMaxFrames.
  std::string framesFor(double seconds, long& frames) const;
  void setFrameRate(double fps) { frameTime_ = 1.0 / fps; }
  double frameTime() const { return frameTime_; }

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int errors() const { return errors_; }
  // Called after every frame the runner runs (front ends draw here).
  std::function<void()> afterFrame;

 private:
  void registerCoreCommands();
  void registerCoreChecks();
  std::string expect(const std::vector<std::string>& words, int line, const std::string& raw);

  Engine& engine_;
  std::FILE* out_;
  TargetResolver targets_;
  std::map<std::string, Command> commands_;
  std::map<std::string, Check> checks_;
  double frameTime_ = 1.0 / 60.0;
  int passed_ = 0, failed_ = 0, errors_ = 0;
};

// Splits a line into words; "quoted text" is one word (quotes kept so values can tell strings apart).
std::vector<std::string> splitWords(const std::string& line, std::string& error);
bool isQuoted(const std::string& word);
std::string unquote(const std::string& word);
// Compares with OP (== != < <= > >=); numbers as numbers, anything else as text.
bool compare(const Value& got, const std::string& op, const std::string& expected, std::string& error);

// Commands of the later layers (driving, ads, ...): each layer adds its own here.
void registerLayerCommands(ScriptRunner& runner);

}  // namespace zv::app
