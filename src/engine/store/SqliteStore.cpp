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
  std::string why;
  OpenResult result = open(why);
  if (result == OpenResult::kDamaged) {
    // Closing would otherwise fold the damaged file's WAL into it; it goes aside untouched, WAL and all.
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    std::string aside;
    std::string error;
    if (moveAside(aside, error)) {
      log_.write("store",
                 path_ + " is damaged (" + why + "); moved it to " + aside + " and started a fresh store");
      result = open(why);
      if (result != OpenResult::kOk) {
        close();
        reportUnsaved("cannot create a fresh store at " + path_ + " (" + why +
                      "); progress is kept in memory and will not be saved");
      }
    } else {
      // Leave the file where it is: overwriting it would throw away whatever a repair could still save.
      unsavedLogged_ = true;
      log_.write("store", path_ + " is damaged (" + why + ") and could not be moved aside (" + error +
                              "); progress is kept in memory and will not be saved");
    }
  } else if (result == OpenResult::kUnusable) {
    close();
    reportUnsaved("cannot open " + path_ + " (" + why +
                  "); progress is kept in memory and will not be saved");
  }
  persistent_ = db_ != nullptr;
}

SqliteStore::~SqliteStore() {
  commitFrame();
  close();
}

SqliteStore::OpenResult SqliteStore::open(std::string& why) {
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
  return prepareStatements(why) ? OpenResult::kOk : OpenResult::kUnusable;
}

SqliteStore::OpenResult SqliteStore::checkSchema(bool& empty, std::string& why) {
  Statement info;
  int rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('progress') ORDER BY cid", -1,
                              &info.get, nullptr);
  std::size_t columns = 0;
  bool match = true;
  if (rc == SQLITE_OK) rc = sqlite3_step(info.get);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(info.get)) {
    if (columns >= std::size(kExpectedColumns) || columnText(info.get, 0) != kExpectedColumns[columns]) {
      match = false;
    }
    ++columns;
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
  }
  if (columns > 0) {
    if (match && columns == std::size(kExpectedColumns)) return OpenResult::kOk;
    why = "the progress table has unexpected columns";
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

SqliteStore::OpenResult SqliteStore::load(std::string& why) {
  Statement rows;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, int_value, string_value FROM progress", -1, &rows.get,
                              nullptr);
  StoreTable loaded;
  if (rc == SQLITE_OK) rc = sqlite3_step(rows.get);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(rows.get)) {
    sqlite3_stmt* s = rows.get;
    std::string key = columnText(s, 0);
    const int64_t kind = sqlite3_column_int64(s, 1);
    const bool kindOk =
        sqlite3_column_type(s, 1) == SQLITE_INTEGER && (kind == kKindInt || kind == kKindString);
    StoreTable::Value value;
    bool valueOk = sqlite3_column_type(s, 0) == SQLITE_TEXT && kindOk;
    if (valueOk && kind == kKindInt) {
      const int64_t v = sqlite3_column_int64(s, 2);
      valueOk = sqlite3_column_type(s, 2) == SQLITE_INTEGER && v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max();
      value.intValue = static_cast<int32_t>(v);
    } else if (valueOk) {
      valueOk = sqlite3_column_type(s, 3) == SQLITE_TEXT;
      value.isString = true;
      value.stringValue = columnText(s, 3);
    }
    if (!valueOk) {
      why = "bad value for key '" + key + "'";
      return OpenResult::kDamaged;
    }
    loaded.load(std::move(key), std::move(value));
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : OpenResult::kUnusable;
  }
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
  if (table_.dirtyCount() == 0) return;
  if (db_ == nullptr) {
    // Memory only: nothing will ever take these changes, so there is nothing to keep pending.
    table_.clearDirty();
    return;
  }
  std::string why;
  if (writeDirty(why)) {
    table_.clearDirty();
    persistent_ = true;
    return;
  }
  // The changes stay dirty, so the next frame's commit tries them again.
  persistent_ = false;
  reportUnsaved("cannot save progress to " + path_ + " (" + why +
                "); progress is kept in memory and saving is retried every frame");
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

}  // namespace zv
