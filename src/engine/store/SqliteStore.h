#pragma once
// The progress store kept in an SQLite file. Every value lives in memory (reads never touch the disk); the
// keys a frame changed are written in one transaction by commitFrame(). The file is in WAL mode, so a process
// killed at any moment keeps every committed frame and never leaves a broken file.
//
// A session starts from the file's true values or not at all:
// - One game per save: a second game on the same file is kTakenByAnother and opens nothing (SaveLock).
// - A file another program holds is waited for (kBusy), retried without holding frames up; the game's first
//   scene waits meanwhile. A file that opens only for reading (a read-only folder) gives its values and is
//   retried for writing (kNotSaving); a file that cannot be read at all is kUnreadable until it can, or the
//   player chooses to play without saving.
// - A damaged file (SQLite's own check, a header the store never writes) costs only what cannot be read:
//   every readable row goes into a fresh store and the original is moved, untouched, to
//   "<path>.damaged-<unix time>". A row that cannot be used (a wrong type, an integer out of range) is
//   skipped and the rest loads.
// - At exit a held file is waited for up to kExitWaitMs; keys still not saved go to the side file
//   (StoreSideFile.h), which the next start takes in.
// Each trouble is logged once under "store".
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/SaveLock.h"
#include "engine/store/StoreTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class SqliteStore final : public ProgressStore {
 public:
  static constexpr int kExitWaitMs = 5000;

  // Opens the file at path, creating it and its missing folders.
  SqliteStore(std::string path, Log& log);
  // finish(), if the game did not call it.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t readInt(std::string_view key) const override { return table_.readInt(key); }
  void writeInt(std::string_view key, int32_t value) override { table_.writeInt(key, value); }
  std::string readString(std::string_view key) const override { return table_.readString(key); }
  void writeString(std::string_view key, std::string_view value) override { table_.writeString(key, value); }
  void commitFrame() override;
  std::vector<StoreEntry> entries() const override { return table_.entries(); }
  Condition condition() const override { return condition_; }
  void playWithoutSaving() override;
  std::string startNotice() const override { return startNotice_; }
  std::string finish() override;

  // Keys changed since the last successful commit.
  std::size_t pendingChanges() const { return table_.dirtyCount(); }
  // False while progress lives only in memory: no writable file, or the last commit failed.
  bool persistent() const { return condition_ == Condition::kSaving; }
  const std::string& path() const { return path_; }

 private:
  enum class OpenResult { kOk, kDamaged, kBusy, kUnusable };

  // Opens the file (salvaging a damaged one); on failure leaves db_ null, or open read-only.
  void connect(int waitMs);
  OpenResult open(std::string& why, int waitMs, bool readOnly);
  OpenResult openConnection(std::string& why, bool readOnly);
  OpenResult quickCheck(std::string& why);
  // Accepts the store's own table, or a file with nothing in it yet (empty is then set).
  OpenResult checkSchema(bool& empty, std::string& why);
  OpenResult load(std::string& why);
  bool prepareStatements(std::string& why);
  // Every readable row into a fresh store, the original moved aside untouched.
  void salvage(const std::string& why);
  bool moveAside(std::string& aside, std::string& error) const;
  void close();
  // Writes the dirty keys in one transaction; on failure rolls back and leaves them dirty.
  bool writeDirty(std::string& why);
  bool run(sqlite3_stmt* statement, std::string& why);
  void takeSideFile();
  void reportUnsaved(const std::string& detail);
  void reportSavedAgain();

  std::string path_;
  Log& log_;
  StoreTable table_;
  std::unique_ptr<SaveLock> lock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  Condition condition_ = Condition::kNotSaving;
  bool readOnly_ = false;  // db_ is open for reading only
  // Once the file's values are in, what is played on top of them is newer than the file; before that,
  // a key the file holds keeps the file's value.
  bool valuesIn_ = false;
  bool unsavedLogged_ = false;
  bool retrying_ = false;
  bool finished_ = false;
  bool sideTaken_ = false;
  bool sidePending_ = false;  // keys taken from the side file are not in the save yet
  int framesToRetry_ = 0;
  std::string startNotice_;
};

}  // namespace zv
