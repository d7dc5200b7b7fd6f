// The SQLite store against real files: reopening, damaged files, and places it cannot write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFileKit.h"
#include "engine/store/StorePath.h"
#include "engine/store/StoreTempDir.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using storetest::execSql;
using storetest::FullDisk;
using storetest::TempDir;

// Reads in binary until end of file. A path that cannot be opened gives an empty string, the same
// as an empty file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream is flushed and closed at the end of the statement,
// so a store opened next sees the bytes. Parent folders are not created.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Compares index by index, so both lists must be in the same order; entries() gives them sorted by
// key. The value field that an entry's type does not use must match too.
bool sameEntries(const std::vector<StoreEntry>& a, const std::vector<StoreEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].key != b[i].key || a[i].isString != b[i].isString || a[i].intValue != b[i].intValue ||
        a[i].stringValue != b[i].stringValue) {
      return false;
    }
  }
  return true;
}

// Tests create their stores as locals, which are destroyed before these members, so the database
// is closed before dir_ removes the folder. Stores that share log_ add to the same lines, so the
// line counts cover all of them.
class SqliteStoreFile : public ::testing::Test {
 protected:
  SqliteStoreFile() { log_.setEcho(false); }

  TempDir dir_;
  Log log_;
};

TEST_F(SqliteStoreFile, ValuesSurviveReopenInMissingFolders) {
  const std::string path = dir_.file("a/b/progress.db");
  std::vector<StoreEntry> written;
  {
    SqliteStore store(path, log_);
    EXPECT_TRUE(store.persistent());
    store.writeInt("max", std::numeric_limits<int32_t>::max());
    store.writeInt("min", std::numeric_limits<int32_t>::min());
    store.writeInt("minus", -1);
    store.writeString("empty", "");
    // The explicit length carries the value past its embedded NUL; a plain C string would end
    // after "ça".
    store.writeString("text", std::string("ça\0ğ", 5));
    // Saved first as a string and then as an integer in a later commit, so the reopened file must
    // hold the newer type, with the old one gone.
    store.writeString("turned", "was a string");
    store.commitFrame();
    store.writeInt("turned", 42);
    store.commitFrame();
    store.writeInt("uncommitted", 9);  // the last frame's changes are saved when the store closes
    // Taken after the uncommitted write, so the comparison below also checks that closing the
    // store saved it.
    written = store.entries();
  }
  SqliteStore reopened(path, log_);
  EXPECT_TRUE(sameEntries(reopened.entries(), written));
  EXPECT_EQ(reopened.readInt("turned"), 42);
  EXPECT_TRUE(log_.lines().empty());
}

// The damage runs on an existing folder before the store under test is built, and it must leave a
// file at the path.
struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> damage;
};

class DamagedFile : public SqliteStoreFile, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
  const std::string path = dir_.file("progress.db");
  GetParam().damage(path);
  // Read before the store opens the path, as the reference for the file that is moved aside.
  const std::string damagedBytes = readFile(path);

  {
    SqliteStore store(path, log_);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.seen("store"));
    EXPECT_TRUE(log_.contains(path));
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.entries().empty());
    store.writeInt("paras", 500);
    store.commitFrame();
    EXPECT_EQ(store.readInt("paras"), 500);
  }

  std::vector<std::string> aside;
  for (const auto& f : fs::directory_iterator(dir_.path())) {
    const std::string name = f.path().filename().string();
    // Comparing rfind at position 0 with 0 means "starts with". SQLite's -wal and -shm companions
    // may sit beside the moved file under the same prefix, so they are left out and only main
    // database files are counted.
    if (name.rfind("progress.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      aside.push_back(f.path().string());
    }
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(log_.contains(aside[0]));
  // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
  EXPECT_TRUE(readFile(aside[0]) == damagedBytes) << "the damaged file was changed before it was moved aside";

  // A new log, because log_ already holds the line about the damage. The second opening must find
  // a sound file and say nothing.
  Log again;
  again.setEcho(false);
  SqliteStore reopened(path, again);
  EXPECT_EQ(reopened.readInt("paras"), 500);
  EXPECT_TRUE(again.lines().empty());
}

// Uses its own log so that the setup adds nothing to the counted lines. The store closes on
// return, before a caller alters the file. With 400 keys the values alone take 80,000 bytes, so
// cutting the file in half removes real content.
void makeGoodStore(const std::string& path, int keys) {
  Log quiet;
  quiet.setEcho(false);
  SqliteStore store(path, quiet);
  for (int i = 0; i < keys; ++i) store.writeString("key" + std::to_string(i), std::string(200, 'x'));
  store.commitFrame();
}

// The garbage is not a database at all, the truncated file loses its second half, and the last two
// are valid databases whose tables are not the store's. All four must be treated alike. The names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    ::testing::Values(
        DamageCase{"garbage",
                   [](const std::string& p) { writeFile(p, std::string(3000, '\x5a') + "not a db"); }},
        DamageCase{"truncated",
                   [](const std::string& p) {
                     makeGoodStore(p, 400);
                     fs::resize_file(p, fs::file_size(p) / 2);
                   }},
        DamageCase{"wrongSchema", [](const std::string& p) { execSql(p, "CREATE TABLE progress(a, b)"); }},
        DamageCase{"foreignDatabase", [](const std::string& p) { execSql(p, "CREATE TABLE scores(x)"); }}),
    [](const auto& row) { return std::string(row.param.name); });

// Plays a few frames on a store that cannot save, and checks the game never notices beyond one log line.
void expectPlaysInMemory(SqliteStore& store, const Log& log) {
  for (int frame = 1; frame <= 5; ++frame) {
    store.writeInt("frame", frame);
    store.writeString("name", "frame " + std::to_string(frame));
    store.commitFrame();
  }
  EXPECT_FALSE(store.persistent());
  EXPECT_EQ(store.readInt("frame"), 5);
  EXPECT_EQ(store.readString("name"), "frame 5");
  // Five frames fail but only one line is allowed, so the caller must pass a log that was empty
  // before the failure.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.seen("store"));
  EXPECT_TRUE(log.contains(store.path()));
}

struct UnusableCase {
  const char* name;
  // Returns the store path to use, or nothing when the case cannot be made to fail here.
  std::function<std::optional<std::string>(const TempDir& dir)> place;
};

class UnusablePlace : public SqliteStoreFile, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePlace, GameRunsInMemoryWithOneLogLine) {
  const std::optional<std::string> path = GetParam().place(dir_);
  if (!path) GTEST_SKIP() << "root ignores folder permissions";
  SqliteStore store(*path, log_);
  expectPlaysInMemory(store, log_);
}

INSTANTIATE_TEST_SUITE_P(Places, UnusablePlace,
                         ::testing::Values(UnusableCase{"parentIsAFile",
                                                        [](const TempDir& d) -> std::optional<std::string> {
                                                          // A regular file stands where a folder is needed, so
                                                          // the folders below it cannot be created, not even
                                                          // by root.
                                                          writeFile(d.file("file"), "x");
                                                          return d.file("file/zorvanti/progress.db");
                                                        }},
                                           UnusableCase{"underProc",
                                                        [](const TempDir&) -> std::optional<std::string> {
                                                          return "/proc/self/zorvanti/progress.db";
                                                        }},
                                           UnusableCase{"readOnlyFolder",
                                                        [](const TempDir& d) -> std::optional<std::string> {
                                                          // Root passes permission checks, so the folder would
                                                          // still be writable and the case could not fail.
                                                          if (geteuid() == 0) return std::nullopt;
                                                          // Without the write bit no file can be created
                                                          // inside. TempDir gives the owner's rights back
                                                          // before it removes the folder.
                                                          fs::permissions(
                                                              d.path(),
                                                              fs::perms::owner_read | fs::perms::owner_exec);
                                                          return d.file("progress.db");
                                                        }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SqliteStoreFile, FailedCommitsKeepValuesInMemoryLogOnceAndRetry) {
  const std::string path = dir_.file("progress.db");
  // Larger than anything already in the files, so the commit has to grow one of them.
  const std::string big(256 * 1024, 'b');
  {
    SqliteStore store(path, log_);
    // Commits once while the disk still works, so the file exists and the later failure comes from
    // a commit rather than from opening.
    store.writeInt("frame", 0);
    store.commitFrame();
    {
      FullDisk full;
      // Still pending when the helper commits its first frame, so that commit already has to save
      // the large value and fails.
      store.writeString("big", big);
      expectPlaysInMemory(store, log_);
      EXPECT_GT(store.pendingChanges(), 0u);
    }
    // Only "frame" is written here. The values of "big" and "name" read back after reopening come
    // from the failed frames, so this commit must also save everything still pending.
    store.writeInt("frame", 6);
    store.commitFrame();
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.pendingChanges(), 0u);
  }
  SqliteStore reopened(path, log_);
  EXPECT_EQ(reopened.readInt("frame"), 6);
  EXPECT_EQ(reopened.readString("name"), "frame 5");
  EXPECT_EQ(reopened.readString("big"), big);
  // One line for the failure and one for the recovery; the reopening adds none.
  ASSERT_EQ(log_.lines().size(), 2u);
  EXPECT_TRUE(log_.contains("saving progress to " + path + " again"));
}

struct PathCase {
  const char* xdg;  // nullptr: unset
  const char* home;
  const char* expected;
};

// The environment belongs to the whole process, so each test saves both variables and puts them
// back for the tests that run after it.
class DefaultStorePath : public ::testing::TestWithParam<PathCase> {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* v = getenv(name);
      // Copies the text, since a later setenv may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, apart from an empty one, so that TearDown can unset it again.
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, v] : saved_) v ? setenv(name, v->c_str(), 1) : unsetenv(name);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_P(DefaultStorePath, FollowsXdgThenHome) {
  const PathCase& c = GetParam();
  c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
  setenv("HOME", c.home, 1);
  EXPECT_EQ(defaultStorePath(), c.expected);
}

// Only an absolute XDG_DATA_HOME is used: "/data" gives "/data/zorvanti/progress.db". Empty, unset
// and relative values all fall back to .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(
    Env, DefaultStorePath,
    ::testing::Values(PathCase{"/data", "/home/u", "/data/zorvanti/progress.db"},
                      PathCase{"", "/home/u", "/home/u/.local/share/zorvanti/progress.db"},
                      PathCase{nullptr, "/home/u", "/home/u/.local/share/zorvanti/progress.db"},
                      PathCase{"relative", "/home/u", "/home/u/.local/share/zorvanti/progress.db"}));

}  // namespace
}  // namespace zv
