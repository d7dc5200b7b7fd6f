// The SQLite store keeping what it can: rows it cannot read cost only those keys, and a file it cannot open
// at start (locked, a full disk) is opened later without losing what it holds.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreFileKit.h"
#include "engine/store/StoreTempDir.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using storetest::execSql;
using storetest::FullDisk;
using storetest::TempDir;

constexpr int kGoodKeys = 22;
// More frames than the store waits between tries to open its file.
constexpr int kRetryWindow = 61;

class StoreRecovery : public ::testing::Test {
 protected:
  StoreRecovery() { log_.setEcho(false); }

  // A save with kGoodKeys sound keys, "paras" among them.
  void makeSave() {
    Log quiet;
    quiet.setEcho(false);
    SqliteStore store(path_, quiet);
    store.writeInt("paras", 99000);
    store.writeString("plate", "ABC 123");
    for (int i = 2; i < kGoodKeys; ++i) store.writeInt("key" + std::to_string(i), i);
    store.commitFrame();
  }
  int filesInFolder() const {
    int n = 0;
    for (const auto& f : fs::directory_iterator(dir_.path()))
      n += f.path().string().find(".db-") == std::string::npos;
    return n;
  }

  TempDir dir_;
  std::string path_ = dir_.file("progress.db");
  Log log_;
};

struct BadRow {
  const char* name;
  const char* sql;
};

class OneBadRow : public StoreRecovery, public ::testing::WithParamInterface<BadRow> {};

TEST_P(OneBadRow, CostsOnlyItsKey) {
  makeSave();
  execSql(path_, GetParam().sql);
  {
    SqliteStore store(path_, log_);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.entries().size(), static_cast<size_t>(kGoodKeys));
    EXPECT_EQ(store.readInt("paras"), 99000);
    EXPECT_EQ(store.readString("plate"), "ABC 123");
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains("skipped 1 row"));
    EXPECT_EQ(filesInFolder(), 1) << "the file was moved aside";
    store.writeInt("bad", 5);  // a fresh write replaces the bad row
  }
  SqliteStore reopened(path_, log_);
  EXPECT_EQ(reopened.readInt("bad"), 5);
  EXPECT_EQ(reopened.readInt("paras"), 99000);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OneBadRow,
    ::testing::Values(BadRow{"stringForInteger", "INSERT INTO progress VALUES('bad', 0, 'five', NULL)"},
                      BadRow{"nullForInteger", "INSERT INTO progress VALUES('bad', 0, NULL, NULL)"},
                      BadRow{"realForInteger", "INSERT INTO progress VALUES('bad', 0, 2.5, NULL)"},
                      BadRow{"integerOutOfRange", "INSERT INTO progress VALUES('bad', 0, 4294967296, NULL)"},
                      BadRow{"unknownKind", "INSERT INTO progress VALUES('bad', 7, 1, NULL)"},
                      BadRow{"realKind", "INSERT INTO progress VALUES('bad', 0.5, 1, NULL)"},
                      BadRow{"stringKindWithoutText", "INSERT INTO progress VALUES('bad', 1, 3, NULL)"},
                      // A blob spelling "paras" must not be read as text and override the real key.
                      BadRow{"blobKey", "INSERT INTO progress VALUES(X'7061726173', 0, 1, NULL)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoreRecovery, AnExtraColumnIsLeftAlone) {
  makeSave();
  execSql(path_, "ALTER TABLE progress ADD COLUMN note TEXT");
  {
    SqliteStore store(path_, log_);
    EXPECT_EQ(store.readInt("paras"), 99000);
    store.writeInt("paras", 1);
  }
  SqliteStore reopened(path_, log_);
  EXPECT_EQ(reopened.readInt("paras"), 1);
  EXPECT_TRUE(log_.lines().empty());
}

// A second instance creating the same new file holds it for a moment; the store waits instead of giving up.
TEST_F(StoreRecovery, WaitsForAShortLockAtStart) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  });
  SqliteStore store(path_, log_);
  release.join();
  sqlite3_close(other);
  EXPECT_TRUE(store.persistent());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(StoreRecovery, FullDiskAtStartSavesWhatWasPlayedOnceFreed) {
  {
    std::optional<FullDisk> full(std::in_place);
    SqliteStore store(path_, log_);
    for (int frame = 1; frame <= kRetryWindow; ++frame) {
      store.writeInt("paras", frame);
      store.commitFrame();
    }
    EXPECT_FALSE(store.saving());
    full.reset();
    for (int frame = 0; frame < kRetryWindow && !store.persistent(); ++frame) store.commitFrame();
    EXPECT_TRUE(store.persistent());
  }
  SqliteStore reopened(path_, log_);
  EXPECT_EQ(reopened.readInt("paras"), kRetryWindow);
  ASSERT_EQ(log_.lines().size(), 2u) << log_.lines().front();
  EXPECT_TRUE(log_.contains("cannot open")) << log_.lines().front();
  EXPECT_TRUE(log_.contains("again"));
}

// Another program holds the save past the start: the store waits for it (the game's first scene with it)
// instead of playing from nothing, and a key written meanwhile does not replace what the file holds.
TEST_F(StoreRecovery, ALateOpenKeepsTheFilesValues) {
  makeSave();
  execSql(path_, "PRAGMA journal_mode=DELETE");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    SqliteStore store(path_, log_);
    EXPECT_EQ(store.condition(), ProgressStore::Condition::kBusy);
    EXPECT_TRUE(store.waitingForValues());
    store.writeInt("paras", 300);
    store.writeInt("new", 1);
    store.commitFrame();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (int frame = 0; frame < kRetryWindow && !store.persistent(); ++frame) store.commitFrame();
    EXPECT_TRUE(store.persistent());
    EXPECT_FALSE(store.waitingForValues());
    EXPECT_EQ(store.readInt("paras"), 99000);
    EXPECT_EQ(store.readString("plate"), "ABC 123");
  }
  SqliteStore reopened(path_, log_);
  EXPECT_EQ(reopened.readInt("paras"), 99000);
  EXPECT_EQ(reopened.readInt("new"), 1);
  EXPECT_EQ(reopened.readInt("key5"), 5);
}

}  // namespace
}  // namespace zv
