#pragma once
// The progress store kept in an SQLite file. Every value lives in memory (reads never touch the disk); the
// keys a frame changed are written in one transaction by commitFrame(). The file is in WAL mode, so a process
// killed at any moment keeps every committed frame and never leaves a broken file.
//
// Bad files never stop the game: a file SQLite reports damaged is moved aside to "<path>.damaged-<unix time>"
// and a fresh store is made; a row that cannot be read (a wrong type, an integer out of range) is skipped and
// the rest loads. A file that cannot be opened or written (locked, a full disk, no permission) leaves the
// progress in memory while opening and saving are retried without waiting; once the file takes them, the
// changes played in memory are written. Each trouble is logged once under "store".
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/ProgressStore.h"
#include "engine/store/StoreTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zv {

class SqliteStore final : public ProgressStore {
 public:
  // Opens the file at path, creating it and its missing folders.
  SqliteStore(std::string path, Log& log);
  // Saves what the last frame left uncommitted.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int32_t readInt(std::string_view key) const override { return table_.readInt(key); }
  void writeInt(std::string_view key, int32_t value) override { table_.writeInt(key, value); }
  std::string readString(std::string_view key) const override { return table_.readString(key); }
  void writeString(std::string_view key, std::string_view value) override { table_.writeString(key, value); }
  void commitFrame() override;
  std::vector<StoreEntry> entries() const override { return table_.entries(); }

  // Keys changed since the last successful commit.
  std::size_t pendingChanges() const { return table_.dirtyCount(); }
  // False while progress lives only in memory: no usable file, or the last commit failed.
  bool persistent() const { return persistent_; }
  bool saving() const override { return persistent_; }
  const std::string& path() const { return path_; }

 private:
  enum class OpenResult { kOk, kDamaged, kUnusable };

  // Opens the file (moving a damaged one aside); on failure leaves db_ null, and retrying_ set unless the
  // file must be left alone.
  void connect(bool atStart);
  OpenResult open(std::string& why, bool atStart);
  // Accepts the store's own table, or a file with nothing in it yet (empty is then set).
  OpenResult checkSchema(bool& empty, std::string& why);
  OpenResult load(std::string& why);
  bool prepareStatements(std::string& why);
  bool moveAside(std::string& aside, std::string& error) const;
  void close();
  // Writes the dirty keys in one transaction; on failure rolls back and leaves them dirty.
  bool writeDirty(std::string& why);
  bool run(sqlite3_stmt* statement, std::string& why);
  // Before the changes played in memory go over a file that turned up late with other values.
  void keepCopyBeforeMerge();
  void reportUnsaved(const std::string& detail);
  void reportSavedAgain();

  std::string path_;
  Log& log_;
  StoreTable table_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool persistent_ = false;
  bool unsavedLogged_ = false;
  bool retrying_ = false;
  int framesToRetry_ = 0;
  // Keys whose value from the file was replaced by this session's at a late open.
  std::size_t overriddenOnMerge_ = 0;
};

}  // namespace zv
