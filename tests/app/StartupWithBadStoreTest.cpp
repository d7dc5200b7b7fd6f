// The game as a whole, started on a damaged progress file, on a folder it cannot write and on a file another
// program holds: it starts, says so in one clear log line (and on screen while nothing is saved), keeps
// working on its progress in memory, and saves it once the file can be used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/BinaryRun.h"
#include "engine/core/Log.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFileKit.h"  // tests/engine/store
#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv {
namespace {

using apptest::Outcome;

Outcome play(const std::string& save, const std::string& script, const std::string& prefix = "",
             const std::function<void(const std::string&)>& onLine = {}) {
  return apptest::runZorvanti(
      "--headless --assets '" ZORVANTI_TEST_DATA "/assets' --script '" + script + "' --save '" + save + "'",
      prefix, onLine);
}

int count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// Root ignores folder permissions, so a read-only folder is played as an unprivileged user. That user
// must reach the test assets and the game: a checkout in a folder only root may enter cannot be played
// so, and the test says so instead of failing.
bool unprivilegedPrefix(std::string& prefix) {
  prefix.clear();
  if (geteuid() != 0) return true;
  for (std::filesystem::path p = ZORVANTI_TEST_DATA; p.has_relative_path(); p = p.parent_path()) {
    struct stat st {};
    if (stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return false;
  }
  prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  return true;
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
  std::string prefix;
  if (!unprivilegedPrefix(prefix)) GTEST_SKIP() << "an unprivileged user cannot reach " ZORVANTI_TEST_DATA;
  Outcome o = play(folder + "/progress.db", script, prefix);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  // One line as it starts, and one at exit for the key it could not save.
  EXPECT_EQ(count(o.output, "store:"), 2) << o.output;
  EXPECT_NE(o.output.find("1 key(s) of progress not saved"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("2 passed, 0 failed"), std::string::npos) << o.output;
}

TEST_F(StartupWithBadStore, OneBadRowCostsOnlyThatKey) {
  std::string save = dir.file("progress.db");
  storetest::execSql(save,
                     "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value "
                     "INTEGER, string_value TEXT) WITHOUT ROWID;"
                     "INSERT INTO progress VALUES('paras', 0, 1500, NULL), ('bcars', 0, 2, NULL),"
                     "('plate', 1, NULL, 'OK 1'), ('OpenLevel', 0, 'six', NULL)");
  std::ofstream(script, std::ios::trunc) << "expect pref paras == 1500\nexpect pref bcars == 2\n"
                                            "expect pref plate == \"OK 1\"\nexpect scene == First\n";
  Outcome o = play(save, script);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_EQ(count(o.output, "store:"), 1) << o.output;
  EXPECT_NE(o.output.find("skipped 1 row"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("4 passed, 0 failed"), std::string::npos) << o.output;
}

TEST_F(StartupWithBadStore, ReadOnlyFolderShowsTheNoticeOnScreen) {
  std::string folder = dir.file("locked");
  mkdir(folder.c_str(), 0555);
  chmod(folder.c_str(), 0555);
  std::ofstream(script, std::ios::trunc)
      << "frames 2\nexpect active @StoreNotice\n"
         "expect text @StoreNotice/Text == \"Progress is not being saved\"\n";
  std::string prefix;
  if (!unprivilegedPrefix(prefix)) GTEST_SKIP() << "an unprivileged user cannot reach " ZORVANTI_TEST_DATA;
  Outcome o = play(folder + "/progress.db", script, prefix);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("2 passed, 0 failed"), std::string::npos) << o.output;
}

// Another program holds the new save file as the game starts; it lets go once the game has said so. What was
// played before that is saved, and the notice goes away.
TEST_F(StartupWithBadStore, FileHeldAtStartIsSavedOnceFreed) {
  std::string save = dir.file("progress.db");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::ofstream(script, std::ios::trunc) << "pref paras = 1500\nframes 2\nexpect active @StoreNotice\n"
                                            "frames 1000000\nexpect hidden @StoreNotice\n";
  Outcome o = play(save, script, "", [&](const std::string& line) {
    if (other && line.find("store:") != std::string::npos) {
      sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(other);
      other = nullptr;
    }
  });
  if (other) sqlite3_close(other);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  EXPECT_NE(o.output.find("database is locked"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("saving progress to " + save + " again"), std::string::npos) << o.output;
  Log quiet;
  quiet.setEcho(false);
  SqliteStore saved(save, quiet);
  EXPECT_EQ(saved.readInt("paras"), 1500);
}

// A save the game can read but not write, or cannot read at all, played as a user without the rights: the
// game shows the file's true progress (or says it cannot read it and offers to play without saving), and
// never makes a new file over it.
TEST_F(StartupWithBadStore, ASaveItCannotWriteOrReadIsNeverPlayedEmpty) {
  struct Row {
    const char* name;
    unsigned fileMode;
    const char* script;
  };
  const Row rows[] = {
      {"read-only folder", 0644,
       "frames 2\nexpect pref paras == 855750\nexpect scene == First\n"
       "expect text @StoreNotice/Text == \"Progress is not being saved\"\n"},
      {"unreadable file", 0000,
       "frames 3\nexpect scene != First\n"
       "expect text @StoreNotice/Text == \"The progress file cannot be read\"\n"
       "tap @StoreNotice/Play\nframes 3\nexpect scene == First\n"
       "expect text @StoreNotice/Text == \"Progress is not being saved\"\n"},
  };
  std::string prefix;
  if (!unprivilegedPrefix(prefix)) GTEST_SKIP() << "an unprivileged user cannot reach " ZORVANTI_TEST_DATA;
  for (const Row& r : rows) {
    storetest::TempDir own;
    chmod(own.path().c_str(), 0755);
    const std::string folder = own.file("locked");
    mkdir(folder.c_str(), 0755);
    const std::string save = folder + "/progress.db";
    {
      Log quiet;
      quiet.setEcho(false);
      SqliteStore store(save, quiet);
      store.writeInt("paras", 855750);
    }
    storetest::execSql(save, "PRAGMA journal_mode=DELETE");
    std::filesystem::remove(save + "-lock");
    const std::string before = apptest::readWhole(save);
    chmod(save.c_str(), r.fileMode);
    chmod(folder.c_str(), 0555);
    const std::string rowScript = own.file("play.zs");
    std::ofstream(rowScript) << r.script;
    chmod(rowScript.c_str(), 0644);
    Outcome o = play(save, rowScript, prefix);
    EXPECT_EQ(o.exitCode, 0) << r.name << "\n" << o.output;
    EXPECT_NE(o.output.find(" 0 failed"), std::string::npos) << r.name << "\n" << o.output;
    chmod(folder.c_str(), 0755);
    chmod(save.c_str(), 0644);
    EXPECT_EQ(apptest::readWhole(save), before) << r.name;
  }
}

// The save is held by another game (its lock): this one says so and exits with its own code, touching
// nothing.
TEST_F(StartupWithBadStore, ASecondGameOnTheSaveSaysSoAndExits) {
  const std::string save = dir.file("progress.db");
  {
    Log quiet;
    quiet.setEcho(false);
    SqliteStore store(save, quiet);
    store.writeInt("paras", 995000);
  }
  const std::string before = apptest::readWhole(save);
  SaveLock first(save);
  ASSERT_EQ(first.result(), SaveLock::Result::kHeld);
  Outcome o = play(save, script);
  EXPECT_EQ(o.exitCode, 4) << o.output;
  EXPECT_NE(o.output.find("is open in another game of Zorvanti"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("passed"), std::string::npos) << o.output;
  EXPECT_EQ(apptest::readWhole(save), before);
}

}  // namespace
}  // namespace zv
