#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/UserDirs.h"
#include "engine/store/StoreRows.h"
#include "engine/store/StoreSalvage.h"
#include "engine/store/StoreSideFile.h"

namespace zv {

namespace fs = std::filesystem;
using storerows::isDamage;
using storerows::Statement;

namespace {

constexpr const char* kExpectedColumns[] = {"key", "kind", "int_value", "string_value"};

constexpr int kStartBusyMs = 1000;
// While the file cannot be opened, it is tried again this often (about twice a second at 60 frames/s).
constexpr int kRetryFrames = 30;

bool isBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite's verdict names a constraint a row breaks (a NULL kind) or the file's structure. The store checks
// every row's values itself as it loads, so only the structure counts as damage.
bool aboutOneRow(const std::string& line) {
  return line.rfind("NULL value in ", 0) == 0 || line.rfind("CHECK constraint failed", 0) == 0;
}

// A file URI for a path, for the read-only ways of opening it.
std::string uriOf(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(path).string()) {
    if (c == '?' || c == '#' || c == '%' || c < 0x21 || c >= 0x7f) {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + query;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {
  lock_ = std::make_unique<SaveLock>(path_);
  if (lock_->result() == SaveLock::Result::kTakenByAnother) {
    condition_ = Condition::kTakenByAnother;
    log_.write("store", path_ + " is open in another game; this one does not touch it");
    return;
  }
  connect(kStartBusyMs);
}

SqliteStore::~SqliteStore() {
  finish();
  close();
}

void SqliteStore::connect(int waitMs) {
  close();  // a read-only connection is given up for the try to write
  std::string why;
  OpenResult result = open(why, waitMs, false);
  retrying_ = true;
  if (result == OpenResult::kUnusable) {
    // No writing (a read-only folder, a read-only file): the values can still be read and shown.
    close();
    std::string roWhy;
    const OpenResult ro = open(roWhy, waitMs, true);
    if (ro == OpenResult::kOk || ro == OpenResult::kBusy || ro == OpenResult::kDamaged) result = ro;
    if (ro == OpenResult::kDamaged) why = roWhy;
  }
  switch (result) {
    case OpenResult::kOk:
      if (readOnly_) {
        condition_ = Condition::kNotSaving;
        reportUnsaved("cannot open " + path_ + " for writing (" + why +
                      "); its progress is read, changes are kept in memory and saved once it can be written");
      } else {
        condition_ = Condition::kSaving;
        retrying_ = false;
        reportSavedAgain();
      }
      break;
    case OpenResult::kDamaged:
      salvage(why);
      break;
    case OpenResult::kBusy:
      close();
      if (!valuesIn_) condition_ = Condition::kBusy;
      reportUnsaved(path_ + " is held by another program (" + why + "); waiting for it");
      break;
    case OpenResult::kUnusable: {
      close();
      std::error_code ec;
      if (valuesIn_) {
        condition_ = Condition::kNotSaving;
      } else if (fs::exists(path_, ec)) {
        condition_ = Condition::kUnreadable;
      } else {
        // No file yet, and none can be made: a new player's progress starts in memory.
        condition_ = Condition::kNotSaving;
        valuesIn_ = true;
      }
      reportUnsaved("cannot open " + path_ + " (" + why + "); progress is kept in memory and " +
                    (condition_ == Condition::kUnreadable ? "the file is tried again"
                                                          : "will be saved once the file can be opened"));
      break;
    }
  }
  framesToRetry_ = kRetryFrames;
}

SqliteStore::OpenResult SqliteStore::openConnection(std::string& why, bool readOnly) {
  std::error_code ec;
  if (readOnly) {
    if (!fs::exists(path_, ec)) {
      why = "no file";
      return OpenResult::kUnusable;
    }
    // The write-ahead log needs its shared-memory file beside the save; where that cannot be made, the
    // save is read as it stands.
    for (const char* query : {"mode=ro", "immutable=1"}) {
      close();
      const int rc =
          sqlite3_open_v2(uriOf(path_, query).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        continue;
      }
      Statement probe;
      const int step = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &probe.get, nullptr);
      const int got = step == SQLITE_OK ? sqlite3_step(probe.get) : step;
      if (got == SQLITE_ROW || isDamage(got) || isBusy(got)) return OpenResult::kOk;
      why = sqlite3_errmsg(db_);
    }
    close();
    return OpenResult::kUnusable;
  }
  const fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) {
    // The player's own folder: private, as the XDG rules ask.
    ec = makePrivateFolders(parent.string());
    if (ec) {
      why = "cannot create folder " + parent.string() + ": " + ec.message();
      return OpenResult::kUnusable;
    }
  }
  // Only an unreadable or unwritable file lands here, never a damaged one: SQLite reads nothing until the
  // first statement, so damage shows up in the quick_check below.
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return OpenResult::kUnusable;
  }
  return OpenResult::kOk;
}

SqliteStore::OpenResult SqliteStore::quickCheck(std::string& why) {
  Statement check;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check.get, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(check.get)) == SQLITE_ROW) {
    const std::string line = storerows::columnText(check.get, 0);
    if (line != "ok" && !aboutOneRow(line)) {
      why = "quick_check: " + line;
      return OpenResult::kDamaged;
    }
    rc = SQLITE_OK;
  }
  if (rc == SQLITE_DONE) return OpenResult::kOk;
  why = sqlite3_errmsg(db_);
  if (isDamage(rc) || why.find("unsupported file format") != std::string::npos) return OpenResult::kDamaged;
  return isBusy(rc) ? OpenResult::kBusy : OpenResult::kUnusable;
}

SqliteStore::OpenResult SqliteStore::open(std::string& why, int waitMs, bool readOnly) {
  // A header the store never writes is damage even where SQLite would open the file (read-only, for a
  // bad version byte) and lose every later save.
  if (std::string bad = headerProblem(path_); !bad.empty()) {
    why = "its header has " + bad;
    return OpenResult::kDamaged;
  }
  OpenResult result = openConnection(why, readOnly);
  if (result != OpenResult::kOk) return result;
  readOnly_ = readOnly;
  sqlite3_extended_result_codes(db_, 1);
  // A second instance or another program may hold the file for a moment, so wait for it; the tries during
  // play run between frames and must not hold a frame up.
  sqlite3_busy_timeout(db_, waitMs);

  // Nothing has been written to the file yet (beyond SQLite's own crash recovery), so a file found damaged is
  // moved aside exactly as it was found.
  if ((result = quickCheck(why)) != OpenResult::kOk) return result;
  bool empty = false;
  result = checkSchema(empty, why);
  if (result == OpenResult::kOk && !empty) result = load(why);
  if (result != OpenResult::kOk || readOnly) return result;
  // SQLite opens a file it may not write read-only without a word; that is a read-only open.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    readOnly_ = true;
    why = "the file is read-only";
    return OpenResult::kOk;
  }

  // WAL keeps committed frames through a process kill. NORMAL skips the fsync on every commit; it can only
  // lose the last frames on a power cut, never on a crash, and never corrupts the file.
  const int rc =
      sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (isDamage(rc)) {
    why = sqlite3_errmsg(db_);
    return OpenResult::kDamaged;
  }
  if (isBusy(rc)) {
    why = sqlite3_errmsg(db_);
    return OpenResult::kBusy;
  }
  // Any other failure (a read-only file) is not fatal: the values are loaded, and the first commit reports
  // it.

  if (empty && sqlite3_exec(db_, storerows::kCreateSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return isBusy(sqlite3_errcode(db_)) ? OpenResult::kBusy : OpenResult::kUnusable;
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
    const std::string name = storerows::columnText(info.get, 0);
    for (const char* expected : kExpectedColumns) found += name == expected ? 1 : 0;
    ++columns;
  }
  auto failed = [&] {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : isBusy(rc) ? OpenResult::kBusy : OpenResult::kUnusable;
  };
  if (rc != SQLITE_DONE) return failed();
  if (columns > 0) {
    if (found == std::size(kExpectedColumns)) return OpenResult::kOk;
    why = "the progress table lacks some of its columns";
    return OpenResult::kDamaged;
  }

  Statement count;
  rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &count.get, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(count.get);
  if (rc != SQLITE_ROW) return failed();
  if (sqlite3_column_int64(count.get, 0) != 0) {
    why = "a database without a progress table";
    return OpenResult::kDamaged;
  }
  empty = true;
  return OpenResult::kOk;
}

SqliteStore::OpenResult SqliteStore::load(std::string& why) {
  Statement rows;
  int rc = sqlite3_prepare_v2(db_, storerows::kSelectSql, -1, &rows.get, nullptr);
  StoreTable loaded;
  std::size_t skipped = 0;
  std::string firstSkipped;
  if (rc == SQLITE_OK) rc = sqlite3_step(rows.get);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(rows.get)) {
    std::string key;
    StoreTable::Value value;
    // One bad row costs that key only; the row stays in the file until the game writes the key again.
    if (std::string bad = storerows::readRow(rows.get, key, value); !bad.empty()) {
      if (skipped++ == 0) firstSkipped = bad;
      continue;
    }
    loaded.load(std::move(key), std::move(value));
  }
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return isDamage(rc) ? OpenResult::kDamaged : isBusy(rc) ? OpenResult::kBusy : OpenResult::kUnusable;
  }
  if (skipped > 0 && !valuesIn_) {
    log_.write("store", path_ + ": skipped " + std::to_string(skipped) + " row(s) that cannot be read (" +
                            firstSkipped + "); the other " + std::to_string(loaded.size()) +
                            " keys are loaded");
  }
  // What was played on the file's values is newer than the file and wins. Before the values were in, the
  // game played nothing (its first scene waits), so a key written then keeps the file's value.
  std::size_t older = 0;
  table_.forEachDirty([&](const std::string& key, const StoreTable::Value& value) {
    if (!valuesIn_ && loaded.find(key)) {
      ++older;
      return;
    }
    if (value.isString)
      loaded.writeString(key, value.stringValue);
    else
      loaded.writeInt(key, value.intValue);
  });
  if (older > 0)
    log_.write("store", std::to_string(older) + " key(s) written before " + path_ +
                            " could be read keep the file's values");
  table_ = std::move(loaded);
  valuesIn_ = true;
  takeSideFile();
  return OpenResult::kOk;
}

void SqliteStore::takeSideFile() {
  // Once a session: a key taken and then played on must not be put back to the side file's value.
  if (sideTaken_) return;
  sideTaken_ = true;
  std::string error;
  const std::size_t taken = readSideFile(path_, table_, error);
  std::error_code ec;
  if (!error.empty()) {
    log_.write("store", sideFilePath(path_) + " cannot be read (" + error + "); left as it is");
    return;
  }
  if (taken == 0 && !fs::exists(sideFilePath(path_), ec)) return;
  log_.write("store", "took " + std::to_string(taken) + " key(s) an earlier exit could not save from " +
                          sideFilePath(path_));
  sidePending_ = true;
}

bool SqliteStore::prepareStatements(std::string& why) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN"}, {&commit_, "COMMIT"}, {&rollback_, "ROLLBACK"}, {&upsert_, storerows::kUpsertSql}};
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      why = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

void SqliteStore::salvage(const std::string& why) {
  // Closing would otherwise fold the damaged file's WAL into it; it goes aside untouched, WAL and all.
  if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  close();
  SalvagedRows saved = salvageRows(path_);
  const std::size_t kept = saved.rows.size();
  const std::string counts = "kept " + std::to_string(kept) + " row(s), lost " +
                             (saved.lostKnown ? std::to_string(saved.lost) : "an unknown number of");
  // Every salvaged key is written to the fresh store; what was played before (a file that turned out
  // damaged on a late open) is newer than the salvage.
  StoreTable fresh;
  auto put = [&fresh](const std::string& key, bool isString, int32_t i, const std::string& text) {
    if (isString)
      fresh.writeString(key, text);
    else
      fresh.writeInt(key, i);
  };
  for (const StoreEntry& e : saved.rows.entries()) put(e.key, e.isString, e.intValue, e.stringValue);
  table_.forEachDirty([&](const std::string& key, const StoreTable::Value& v) {
    put(key, v.isString, v.intValue, v.stringValue);
  });
  table_ = std::move(fresh);
  valuesIn_ = true;
  startNotice_ = kept > 0 || saved.lost > 0
                     ? "Progress file was damaged: " + std::to_string(kept) + " kept, " +
                           (saved.lostKnown ? std::to_string(saved.lost) : "some") + " lost"
                     : "Progress file was damaged and could not be read";
  std::string aside;
  std::string error;
  if (!moveAside(aside, error)) {
    // Leave the file where it is: overwriting it would throw away whatever a repair could still save.
    condition_ = Condition::kNotSaving;
    retrying_ = false;
    unsavedLogged_ = true;
    log_.write("store", path_ + " is damaged (" + why + "; " + counts + ") and could not be moved aside (" +
                            error + "); progress is kept in memory and will not be saved");
    return;
  }
  log_.write("store", path_ + " is damaged (" + why + "); " + counts + "; moved it to " + aside +
                          " and started a fresh store");
  std::string freshWhy;
  if (open(freshWhy, 0, false) == OpenResult::kOk) {
    condition_ = Condition::kSaving;
    retrying_ = false;
    std::string writeWhy;
    if (writeDirty(writeWhy)) table_.clearDirty();
    return;
  }
  close();
  condition_ = Condition::kNotSaving;
  reportUnsaved("cannot create a fresh store at " + path_ + " (" + freshWhy +
                "); progress is kept in memory and will be saved once the file can be made");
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
  readOnly_ = false;
}

void SqliteStore::playWithoutSaving() {
  if (condition_ != Condition::kUnreadable) return;
  close();
  retrying_ = false;
  valuesIn_ = true;
  condition_ = Condition::kNotSaving;
  log_.write("store", "playing without saving; " + path_ + " is left as it is");
}

void SqliteStore::commitFrame() {
  if (condition_ == Condition::kTakenByAnother) return;
  if (db_ == nullptr || readOnly_) {
    if (!retrying_) {
      // Memory only for good: nothing will ever take these changes, so there is nothing to keep pending.
      table_.clearDirty();
      return;
    }
    if (--framesToRetry_ > 0) return;
    connect(0);
    if (db_ == nullptr || readOnly_) return;
  }
  if (table_.dirtyCount() == 0) return;
  std::string why;
  if (writeDirty(why)) {
    table_.clearDirty();
    if (condition_ != Condition::kSaving) {
      condition_ = Condition::kSaving;
      reportSavedAgain();
    }
    return;
  }
  // The changes stay dirty, so the next frame's commit tries them again.
  condition_ = Condition::kNotSaving;
  reportUnsaved("cannot save progress to " + path_ + " (" + why +
                "); progress is kept in memory and saving is retried every frame");
}

std::string SqliteStore::finish() {
  if (finished_ || condition_ == Condition::kTakenByAnother) return {};
  finished_ = true;
  // One last try, waiting for a file another program holds, so a file freed meanwhile still gets what was
  // played.
  if ((db_ == nullptr || readOnly_) && retrying_) connect(kExitWaitMs);
  if (db_ != nullptr && !readOnly_ && table_.dirtyCount() > 0) {
    sqlite3_busy_timeout(db_, kExitWaitMs);
    std::string why;
    if (writeDirty(why)) table_.clearDirty();
    sqlite3_busy_timeout(db_, 0);
  }
  if (!retrying_ && db_ == nullptr) table_.clearDirty();  // memory only by the player's choice
  const std::size_t unsaved = table_.dirtyCount();
  if (unsaved == 0) return {};
  const std::string error = writeSideFile(path_, table_);
  const std::string message = std::to_string(unsaved) + " key(s) of progress not saved to " + path_ +
                              (error.empty() ? "; kept in " + sideFilePath(path_) + " for the next start"
                                             : "; they could not be kept either (" + error + ")");
  log_.write("store", message);
  if (error.empty()) table_.clearDirty();
  return message;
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
    storerows::bindRow(upsert_, key, value);
    ok = run(upsert_, why);
  });
  if (ok) ok = run(commit_, why);
  if (!ok && !sqlite3_get_autocommit(db_)) {
    std::string ignored;
    run(rollback_, ignored);
  }
  if (ok && sidePending_) {
    std::error_code ec;
    fs::remove(sideFilePath(path_), ec);
    sidePending_ = false;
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
