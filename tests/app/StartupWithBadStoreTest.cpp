// The game as a whole, started on a damaged progress file and on a folder it cannot write: it starts,
// says so in one clear log line, and keeps working on its progress in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv {
namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

Outcome play(const std::string& save, const std::string& script, const std::string& prefix = "") {
  std::string cmd = prefix +
                    "'" ZORVANTI_BIN "' --headless --assets '" ZORVANTI_TEST_DATA "/assets' --script '" +
                    script + "' --save '" + save + "' 2>&1";
  Outcome o;
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return o;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) o.output += buf.data();
  int status = pclose(p);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

int count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class StartupWithBadStore : public ::testing::Test {
 protected:
  void SetUp() override {
    script = dir.file("play.zs");
    std::ofstream(script)
        << "pref paras = 1500\nwait 0.5\nexpect pref paras == 1500\nexpect scene == First\n";
    chmod(dir.path().c_str(), 0755);
    chmod(script.c_str(), 0644);
  }
  storetest::TempDir dir;
  std::string script;
};

TEST_F(StartupWithBadStore, DamagedFileIsMovedAsideAndTheGamePlays) {
  std::string save = dir.file("progress.db");
  std::ofstream(save) << "this is not a database, it is a shopping list";
  Outcome o = play(save, script);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_EQ(count(o.output, "store:"), 1) << o.output;
  EXPECT_NE(o.output.find("2 passed, 0 failed"), std::string::npos) << o.output;
}

TEST_F(StartupWithBadStore, ReadOnlyFolderKeepsTheGameRunningInMemory) {
  std::string folder = dir.file("locked");
  mkdir(folder.c_str(), 0555);
  chmod(folder.c_str(), 0555);
  // Root ignores folder permissions, so play as an unprivileged user there.
  std::string prefix = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  Outcome o = play(folder + "/progress.db", script, prefix);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_EQ(count(o.output, "store:"), 1) << o.output;
  EXPECT_NE(o.output.find("2 passed, 0 failed"), std::string::npos) << o.output;
}

}  // namespace
}  // namespace zv
