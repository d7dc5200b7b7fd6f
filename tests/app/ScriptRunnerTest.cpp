/*
 * Plays short scripts through the script runner inside the test process and checks the exit code,
 * the tally and the printed text. Each script gets its own engine with the scene First already
 * loaded, so nothing set by one run reaches the next. The cases cover checks that hold, single
 * lines that fail or cannot be carried out, and touches whose effect depends on elapsed game time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/script/ScriptRunner.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

// Runs a script against the test scenes and keeps what the runner printed.
struct ScriptResult {
  int exitCode = 0;
  std::string output;
  int passed = 0, failed = 0;
};

ScriptResult runScript(const std::string& text) {
  test::TestEngine t;
  t.engine.scenes().loadList();
  t.engine.scenes().load("First");
  t.engine.scenes().applyPending();
  char* buf = nullptr;
  size_t len = 0;
  // The stream allocates the buffer itself; buf and len can be relied on only after a flush or
  // close, and the caller must free buf.
  std::FILE* out = open_memstream(&buf, &len);
  ScriptResult r;
  {
    app::ScriptRunner runner(t.engine, out);
    r.exitCode = runner.run(text);
    r.passed = runner.passed();
    // Lines that could not be carried out count as failures here, as they do in the printed tally.
    r.failed = runner.failed() + runner.errors();
  }
  // Closed only after the inner block has destroyed the runner, which was given this stream, and
  // before buf is read.
  std::fclose(out);
  r.output.assign(buf, len);
  std::free(buf);
  return r;
}

TEST(ScriptRunnerTest, ChecksThatHoldPass) {
  ScriptResult r = runScript(R"(
    expect scene == First
    pref paras = 42
    pref plate = "ZORVANTI"
    expect pref paras == 42
    expect pref paras >= 40
    expect pref plate == "ZORVANTI"
    expect pref never == 0
    expect active @Go
    expect hidden @HiddenGo
    expect usable @Go
    expect unusable @Locked
    expect text @Go == "Go"
    expect field @Loader:DelayedSceneLoad.delay ~= 1.0 tol 0.001
    expect field DelayedSceneLoad.scene == "Second"
    set Counter.updates = 7
    expect field Counter.updates == 7
    wait 0.6
    expect hidden @Shortlived
  )");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.failed, 0) << r.output;
  // Only the expect lines are tallied: the script has 14 of them, while pref, set and wait add
  // nothing.
  EXPECT_NE(r.output.find("14 passed, 0 failed"), std::string::npos) << r.output;
}

TEST(ScriptRunnerTest, ChecksThatDoNotHoldFailWithTheLineAndWhatWasSeen) {
  struct Row {
    const char* line;
    const char* wantOutput;
  };
  const Row rows[] = {
      {"expect scene == Second", "FAIL line 1: scene == Second: got First"},
      {"expect pref paras == 5", "FAIL line 1: pref paras == 5: got 0"},
      {"expect pref plate == \"X\"", "got \"\""},
      {"expect active @HiddenGo", "got hidden"},
      {"expect hidden @Go", "got active"},
      {"expect usable @Locked", "got unusable"},
      {"expect text @Go == \"Stop\"", "got \"Go\""},
      {"expect field DelayedSceneLoad.delay ~= 2 tol 0.5", "got 1"},
      {"expect log \"gameover\"", "got not seen"},
      {"expect field Nope.x == 1", "ERROR line 1: no class \"Nope\""},
      {"tap @Locked", "ERROR line 1: button \"@Locked\" is not usable"},
      {"tap @HiddenGo", "ERROR line 1: button \"@HiddenGo\" is hidden"},
      {"frobnicate", "ERROR line 1: unknown command"},
      {"wait soon", "ERROR line 1: wait needs seconds"},
      {"pref paras = 1.5", "ERROR line 1"},
      {"load Nowhere", "ERROR line 1: no scene named"},
  };
  for (const Row& row : rows) {
    ScriptResult r = runScript(row.line);
    EXPECT_EQ(r.exitCode, 1) << row.line;
    EXPECT_NE(r.output.find(row.wantOutput), std::string::npos) << row.line << "\n" << r.output;
    EXPECT_NE(r.output.find("0 passed, 1 failed"), std::string::npos) << r.output;
  }
}

// The first wait of 1.5 s outlasts the 1 s delay, so a load wrongly started by the unusable button
// would show. After the second touch, First must still be there at 0.5 s and Second at 1.1 s.
TEST(ScriptRunnerTest, TapAndTouchPressButtonsAsAPlayerWould) {
  // The Go button loads "Second" 1 s after it is pressed; the tap on the unusable button does nothing.
  ScriptResult r = runScript(R"(
    touch 960 750
    wait 1.5
    expect scene == First
    touch 960 540
    wait 0.5
    expect scene == First
    wait 0.6
    expect scene == Second
    expect active @Keeper
  )");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
}  // namespace zv
