#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace zv {

namespace fs = std::filesystem;

namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;

constexpr const char* kCreateSql =
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "string_value TEXT) WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT OR REPLACE INTO progress(key, kind, int_value, string_value) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* kExpectedColumns[] = {"key", "kind", "int_value", "string_value"};

constexpr int kStartBusyMs = 1000;
// While the file cannot be opened, it is tried again this often (about twice a second at 60 frames/s).
constexpr int kRetryFrames = 30;

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Owns a one-off statement so every early return finalizes it.
struct Statement {
  sqlite3_stmt* get = nullptr;
  ~Statement() { sqlite3_finalize(get); }
};

std::string columnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

}  // namespace

SqliteStore::SqliteStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {
  connect(true);
}

void SqliteStore::connect(bool atStart) {
  std::string why;
  OpenResult result = open(why, atStart);
  retrying_ = false;
  if (result == OpenResult::kDamaged) {
    // Closing would otherwise fold the damaged file's WAL into it; it goes aside untouched, WAL and all.
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    std::string aside;
    std::string error;
    if (moveAside(aside, error)) {
      log_.write("store",
                 path_ + " is damaged (" + why + "); moved it to " + aside + " and started a fresh store");
      result = open(why, atStart);
      if (result != OpenResult::kOk) {
        close();
        retrying_ = true;
        reportUnsaved("cannot create a fresh store at " + path_ + " (" + why +
                      "); progress is kept in memory and will be saved once the file can be made");
      }
    } else {
      // Leave the file where it is: overwriting it would throw away whatever a repair could still save.
      unsavedLogged_ = true;
      log_.write("store", path_ + " is damaged (" + why + ") and could not be moved aside (" + error +
                              "); progress is kept in memory and will not be saved");
    }
  } else if (result == OpenResult::kUnusable) {
    close();
    retrying_ = true;
    reportUnsaved("cannot open " + path_ + " (" + why +
                  "); progress is kept in memory and will be saved once the file can be opened");
  }
  persistent_ = db_ != nullptr;
  framesToRetry_ = kRetryFrames;
  if (persistent_ && !atStart) {
    keepCopyBeforeMerge();
    reportSavedAgain();
  }
}

SqliteStore::~SqliteStore() {
  // One last try, so a file freed during the session still gets what was played.
  if (db_ == nullptr && retrying_) connect(false);
  commitFrame();
  close();
}

SqliteStore::OpenResult SqliteStore::open(std::string& why, bool atStart) {
  const fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
      why = "cannot create folder " + parent.string() + ": " + ec.message();
      return OpenResult::kUnusable;
    }
  }

  // Only an unreadable or unwritable file lands here, never a damaged one: SQLite reads nothing until the
  // first statement, so damage shows up in the quick_check below.
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return OpenResult::kUnusable;
  }
  sqlite3_extended_result_codes(db_, 1);
  // At start a second instance or another program may hold the file for a moment, so wait for it; later
  // tries run between frames and must not hold a frame up.
  sqlite3_busy_timeout(db_, atStart ? kStartBusyMs : 0);

  {
    Statement check;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.get, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get);
    if (rc == SQLITE_ROW) {
      const std::string verdict = columnText(check.get, 0);
      if (verdict != "ok") {
        why = "quick_check: " + verdict;
        return OpenResult::kDamaged;
      }
    } else {
      why = sqlite3_errmsg(db_);
      return isDamage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
    }
  }

  // Nothing has been written to the file yet (beyond SQLite's own crash recovery), so a file found damaged is
  // moved aside exactly as it was found.
  bool empty = false;
  OpenResult result = checkSchema(empty, why);
  if (result == OpenResult::kOk && !empty) result = load(why);
  if (result != OpenResult::kOk) return result;

  // WAL keeps committed frames through a process kill. NORMAL skips the fsync on every commit; it can only
  // lose the last frames on a power cut, never on a crash, and never corrupts the file.
  rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (isDamage(rc)) {
    why = sqlite3_errmsg(db_);
    return OpenResult::kDamaged;
  }
  // Any other failure (a read-only file) is not fatal: the values are loaded, and the first commit reports
  // it.

  if (empty && sqlite3_exec(db_, kCreateSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return OpenResult::kUnusable;
  }
  if (!prepareStatements(why)) return OpenResult::kUnusable;
  sqlite3_busy_timeout(db_, 0);
  return OpenResult::kOk;
}

SqliteStore::OpenResult SqliteStore::checkSchema(bool& empty, std::string& why) {
  Statement info;
  int rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('progress') ORDER BY cid", -1,
                              &info.get, nullptr);
  std::size_t columns = 0;
  std::size_t found = 0;
  if (rc == SQLITE_OK) rc = sqlite3_step(info.get);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(info.get)) {
    // Columns beyond the store's own are left alone: the rows still say everything the game needs.
    const std::string name = columnText(info.get, 0);
    for (const char* expected : kExpectedColumns) found += name == expected ? 1 : 0;
    ++columns;
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
  }
  if (columns > 0) {
    if (found == std::size(kExpectedColumns)) return OpenResult::kOk;
    why = "the progress table lacks some of its columns";
    return OpenResult::kDamaged;
  }

  Statement count;
  rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &count.get, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(count.get);
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
  }
  if (sqlite3_column_int64(count.get, 0) != 0) {
    why = "a database without a progress table";
    return OpenResult::kDamaged;
  }
  empty = true;
  return OpenResult::kOk;
}

namespace {

// Reads one row, checking each column's type before asking for a value so SQLite converts nothing.
// Empty on success, otherwise why the row cannot be used.
std::string readRow(sqlite3_stmt* s, std::string& key, StoreTable::Value& value) {
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return "a key that is not text";
  key = columnText(s, 0);
  const std::string named = "key '" + key + "': ";
  if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return named + "a kind that is not an integer";
  const int64_t kind = sqlite3_column_int64(s, 1);
  if (kind == kKindInt) {
    if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) return named + "an integer key without an integer";
    const int64_t v = sqlite3_column_int64(s, 2);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      return named + "an integer out of the 32-bit range";
    value.intValue = static_cast<int32_t>(v);
    return {};
  }
  if (kind == kKindString) {
    if (sqlite3_column_type(s, 3) != SQLITE_TEXT) return named + "a string key without text";
    value.isString = true;
    value.stringValue = columnText(s, 3);
    return {};
  }
  return named + "an unknown kind " + std::to_string(kind);
}

bool sameValue(const StoreTable::Value& a, const StoreTable::Value& b) {
  return a.isString == b.isString && (a.isString ? a.stringValue == b.stringValue : a.intValue == b.intValue);
}

}  // namespace

SqliteStore::OpenResult SqliteStore::load(std::string& why) {
  Statement rows;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, int_value, string_value FROM progress", -1, &rows.get,
                              nullptr);
  StoreTable loaded;
  std::size_t skipped = 0;
  std::string firstSkipped;
  if (rc == SQLITE_OK) rc = sqlite3_step(rows.get);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(rows.get)) {
    std::string key;
    StoreTable::Value value;
    // One bad row costs that key only; the row stays in the file until the game writes the key again.
    if (std::string bad = readRow(rows.get, key, value); !bad.empty()) {
      if (skipped++ == 0) firstSkipped = bad;
      continue;
    }
    loaded.load(std::move(key), std::move(value));
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
  }
  if (skipped > 0) {
    log_.write("store", path_ + ": skipped " + std::to_string(skipped) + " row(s) that cannot be read (" +
                            firstSkipped + "); the other " + std::to_string(loaded.size()) +
                            " keys are loaded");
  }
  // What was played while the file could not be opened is newer than the file, so it wins.
  overriddenOnMerge_ = 0;
  table_.forEachDirty([&](const std::string& key, const StoreTable::Value& value) {
    const StoreTable::Value* old = loaded.find(key);
    if (old && !sameValue(*old, value)) ++overriddenOnMerge_;
    if (value.isString)
      loaded.writeString(key, value.stringValue);
    else
      loaded.writeInt(key, value.intValue);
  });
  table_ = std::move(loaded);
  return OpenResult::kOk;
}

bool SqliteStore::prepareStatements(std::string& why) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN"}, {&commit_, "COMMIT"}, {&rollback_, "ROLLBACK"}, {&upsert_, kUpsertSql}};
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      why = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

bool SqliteStore::moveAside(std::string& aside, std::string& error) const {
  const std::string base = path_ + ".damaged-" + std::to_string(std::time(nullptr));
  aside = base;
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(path_, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // A journal left beside the damaged file would be replayed into the fresh one, so it goes along.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::string side = path_ + suffix;
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, aside + suffix, ec);
    if (ec) fs::remove(side, ec);
  }
  return true;
}

void SqliteStore::close() {
  for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::commitFrame() {
  if (db_ == nullptr) {
    if (!retrying_) {
      // Memory only for good: nothing will ever take these changes, so there is nothing to keep pending.
      table_.clearDirty();
      return;
    }
    if (--framesToRetry_ > 0) return;
    framesToRetry_ = kRetryFrames;
    connect(false);
    if (db_ == nullptr) return;
  }
  if (table_.dirtyCount() == 0) return;
  std::string why;
  if (writeDirty(why)) {
    table_.clearDirty();
    if (!persistent_) {
      persistent_ = true;
      reportSavedAgain();
    }
    return;
  }
  // The changes stay dirty, so the next frame's commit tries them again.
  persistent_ = false;
  reportUnsaved("cannot save progress to " + path_ + " (" + why +
                "); progress is kept in memory and saving is retried every frame");
}

void SqliteStore::keepCopyBeforeMerge() {
  if (overriddenOnMerge_ == 0) return;
  const std::string copy = path_ + ".before-merge-" + std::to_string(std::time(nullptr));
  Statement vacuum;
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &vacuum.get, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_bind_text(vacuum.get, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = sqlite3_step(vacuum.get);
  log_.write(
      "store",
      std::to_string(overriddenOnMerge_) + " key(s) played in memory replace other values in " + path_ +
          (rc == SQLITE_DONE ? "; the file as it was is kept in " + copy
                             : "; no copy of it could be kept (" + std::string(sqlite3_errmsg(db_)) + ")"));
  overriddenOnMerge_ = 0;
}

bool SqliteStore::run(sqlite3_stmt* statement, std::string& why) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) why = sqlite3_errmsg(db_);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

bool SqliteStore::writeDirty(std::string& why) {
  bool ok = run(begin_, why);
  table_.forEachDirty([&](const std::string& key, const StoreTable::Value& value) {
    if (!ok) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value.isString) {
      sqlite3_bind_int(upsert_, 2, kKindString);
      sqlite3_bind_null(upsert_, 3);
      sqlite3_bind_text(upsert_, 4, value.stringValue.data(), static_cast<int>(value.stringValue.size()),
                        SQLITE_STATIC);
    } else {
      sqlite3_bind_int(upsert_, 2, kKindInt);
      sqlite3_bind_int(upsert_, 3, value.intValue);
      sqlite3_bind_null(upsert_, 4);
    }
    ok = run(upsert_, why);
  });
  if (ok) ok = run(commit_, why);
  if (!ok && !sqlite3_get_autocommit(db_)) {
    std::string ignored;
    run(rollback_, ignored);
  }
  return ok;
}

void SqliteStore::reportUnsaved(const std::string& detail) {
  if (unsavedLogged_) return;
  unsavedLogged_ = true;
  log_.write("store", detail);
}

void SqliteStore::reportSavedAgain() {
  if (!unsavedLogged_) return;
  unsavedLogged_ = false;
  log_.write("store", "saving progress to " + path_ + " again");
}

}  // namespace zv
