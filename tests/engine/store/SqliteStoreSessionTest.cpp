// The store never lets a session cost the player what the file holds: a damaged file costs only the rows
// that cannot be read, a second game on the same save touches nothing, and a file held at exit keeps the
// keys not saved in a side file that the next start takes in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFileKit.h"
#include "engine/store/StoreSideFile.h"
#include "engine/store/StoreTempDir.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using storetest::execSql;
using storetest::TempDir;

constexpr int kKeys = 60;

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A save of kKeys keys "k00…" with the value 1000 + n, in a single file (no write-ahead log beside it). The
// long names spread the rows over several pages.
std::string keyOf(int i) {
  char key[8];
  std::snprintf(key, sizeof key, "k%02d", i);
  return key + std::string(120, 'x');
}

void makeSave(const std::string& path) {
  {
    Log quiet;
    quiet.setEcho(false);
    SqliteStore store(path, quiet);
    for (int i = 0; i < kKeys; ++i) store.writeInt(keyOf(i), 1000 + i);
    store.commitFrame();
  }
  execSql(path, "PRAGMA journal_mode=DELETE");
}

int keysIntact(const SqliteStore& store) {
  int n = 0;
  for (int i = 0; i < kKeys; ++i) n += store.readInt(keyOf(i)) == 1000 + i;
  return n;
}

std::string asideOf(const TempDir& dir) {
  for (const auto& f : fs::directory_iterator(dir.path())) {
    const std::string name = f.path().filename().string();
    if (name.rfind("progress.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      return f.path().string();
  }
  return {};
}

// Flips bits of one byte of the file.
std::function<void(const std::string&)> xorByte(size_t at, int bits) {
  return [at, bits](const std::string& p) {
    std::string b = readBytes(p);
    b[at] = static_cast<char>(b[at] ^ bits);
    writeBytes(p, b);
  };
}

struct Damage {
  const char* name;
  std::function<void(const std::string& path)> apply;
  int atLeastKept;  // of kKeys
};

TEST(StoreSalvage, DamageCostsOnlyWhatCannotBeRead) {
  const Damage cases[] = {
      // SQLite refuses the file whole ("file is not a database") or opens it read-only for good.
      {"magic", xorByte(3, 0x04), kKeys},
      {"page size", xorByte(16, 0x40), kKeys},
      {"write version", xorByte(18, 0x01), kKeys},  // 2 becomes 3
      {"schema format", xorByte(47, 0x08), kKeys},
      // The schema on the first page: SQLite cannot parse the table (or finds a column renamed), though
      // every row on the other pages is sound.
      {"the schema page's type", xorByte(100, 0x08), kKeys},
      {"a column name in the schema",
       [](const std::string& p) {
         std::string b = readBytes(p);
         const size_t at = b.find("kind INTEGER");
         ASSERT_NE(at, std::string::npos);
         b[at] = static_cast<char>(b[at] ^ 0x01);
         writeBytes(p, b);
       },
       kKeys},
      // b-tree bookkeeping quick_check complains of, while every row still reads.
      {"freelist count", xorByte(39, 0x10), kKeys},
      // A row's bytes: that row (or the page's rows) is lost, the others are kept.
      {"a leaf page",
       [](const std::string& p) {
         std::string b = readBytes(p);
         const size_t page = 4096;
         for (size_t at = b.size() - page; at < b.size(); at += 97) b[at] = static_cast<char>(0xff);
         writeBytes(p, b);
       },
       kKeys / 2},
  };
  for (const Damage& d : cases) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    makeSave(path);
    d.apply(path);
    const std::string damaged = readBytes(path);
    Log log;
    log.setEcho(false);
    {
      SqliteStore store(path, log);
      EXPECT_TRUE(store.persistent()) << d.name;
      EXPECT_GE(keysIntact(store), d.atLeastKept) << d.name;
      EXPECT_FALSE(store.startNotice().empty()) << d.name;
      EXPECT_TRUE(log.contains("kept ")) << d.name;
    }
    const std::string aside = asideOf(dir);
    ASSERT_FALSE(aside.empty()) << d.name;
    EXPECT_TRUE(readBytes(aside) == damaged) << d.name << ": the damaged file was changed";
    Log again;
    again.setEcho(false);
    SqliteStore reopened(path, again);
    EXPECT_GE(keysIntact(reopened), d.atLeastKept) << d.name;
    EXPECT_TRUE(again.lines().empty()) << d.name << ": " << again.lines().front();
  }
}

// A NULL kind breaks the table's NOT NULL rule, which quick_check reports; it costs that row only, and the
// file stays where it is.
TEST(StoreSalvage, ANullKindCostsItsRowAndKeepsTheFile) {
  TempDir dir;
  const std::string path = dir.file("progress.db");
  makeSave(path);
  execSql(path,
          "PRAGMA writable_schema=ON;"
          "UPDATE sqlite_master SET sql = replace(sql, 'kind INTEGER NOT NULL', 'kind INTEGER') WHERE "
          "name = 'progress';");
  execSql(path, "INSERT INTO progress VALUES('bad', NULL, 1, NULL)");
  execSql(path,
          "PRAGMA writable_schema=ON;"
          "UPDATE sqlite_master SET sql = replace(sql, 'kind INTEGER,', 'kind INTEGER NOT NULL,') WHERE "
          "name = 'progress';");
  Log log;
  log.setEcho(false);
  SqliteStore store(path, log);
  EXPECT_EQ(keysIntact(store), kKeys);
  EXPECT_TRUE(log.contains("skipped 1 row")) << (log.lines().empty() ? "" : log.lines().front());
  EXPECT_TRUE(asideOf(dir).empty());
}

TEST(StoreSession, ASecondGameOnTheSaveTouchesNothing) {
  TempDir dir;
  const std::string path = dir.file("progress.db");
  Log log;
  log.setEcho(false);
  SqliteStore first(path, log);
  first.writeInt("paras", 995000);
  first.commitFrame();
  {
    SqliteStore second(path, log);
    EXPECT_EQ(second.condition(), ProgressStore::Condition::kTakenByAnother);
    EXPECT_TRUE(second.waitingForValues());
    second.writeInt("paras", 5);
    second.commitFrame();
    EXPECT_TRUE(second.finish().empty());
  }
  EXPECT_TRUE(log.contains("open in another game"));
  first.writeInt("wheel", 1);
  first.commitFrame();
  EXPECT_TRUE(first.persistent());
  EXPECT_EQ(first.readInt("paras"), 995000);
}

// Another program holds the save as the game exits. Held briefly, the exit waits and saves; held past the
// wait, the keys go to the side file and the next start takes them in.
TEST(StoreSession, AFileHeldAtExitLosesNothing) {
  struct Row {
    const char* name;
    int holdMs;
    bool sideFile;
  };
  const Row rows[] = {{"freed during the wait", 800, false},
                      {"held past the wait", SqliteStore::kExitWaitMs + 1500, true}};
  for (const Row& r : rows) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    Log log;
    log.setEcho(false);
    {
      SqliteStore store(path, log);
      store.writeInt("paras", 855750);
      store.commitFrame();
      sqlite3* other = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
      std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(r.holdMs));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
      });
      store.writeInt("paras", 860750);
      store.writeInt("wheel1", 1);
      const std::string said = store.finish();
      release.join();
      sqlite3_close(other);
      EXPECT_EQ(said.empty(), !r.sideFile) << r.name << ": " << said;
      if (r.sideFile) {
        EXPECT_NE(said.find("2 key(s)"), std::string::npos) << said;
      }
      EXPECT_EQ(fs::exists(sideFilePath(path)), r.sideFile) << r.name;
    }
    Log next;
    next.setEcho(false);
    {
      SqliteStore store(path, next);
      EXPECT_EQ(store.readInt("paras"), 860750) << r.name;
      EXPECT_EQ(store.readInt("wheel1"), 1) << r.name;
    }
    EXPECT_FALSE(fs::exists(sideFilePath(path))) << r.name;
    Log last;
    last.setEcho(false);
    SqliteStore reopened(path, last);
    EXPECT_EQ(reopened.readInt("paras"), 860750) << r.name;
  }
}

}  // namespace
}  // namespace zv
