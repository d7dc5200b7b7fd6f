/*
 * Carries unsaved keys from one run to the next through a small database beside the save. Writing
 * puts the table's dirty keys there in one transaction; reading collects the rows in a table of
 * its own and then replays them as ordinary writes, so they become dirty and go out with a later
 * commit. Neither call clears dirty marks or deletes the side file.
 */
#include "engine/store/StoreSideFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/store/StoreRows.h"

namespace zv {

using storerows::Statement;

std::string sideFilePath(const std::string& savePath) {
  return savePath + ".unsaved";
}

std::string writeSideFile(const std::string& savePath, const StoreTable& table) {
  sqlite3* db = nullptr;
  std::string why;
  const std::string path = sideFilePath(savePath);
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The first 12 characters are "CREATE TABLE"; the longer form lets a side file that already has
  // the table be written again.
  const std::string create = std::string(storerows::kCreateSql).replace(0, 12, "CREATE TABLE IF NOT EXISTS");
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, ("BEGIN; " + create).c_str(), nullptr, nullptr, nullptr);
  Statement upsert;
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, storerows::kUpsertSql, -1, &upsert.get, nullptr);
  table.forEachDirty([&](const std::string& key, const StoreTable::Value& value) {
    // After the first failure the remaining keys are skipped, and without the COMMIT closing the
    // database rolls back those already written.
    if (rc != SQLITE_OK) return;
    storerows::bindRow(upsert.get, key, value);
    rc = sqlite3_step(upsert.get) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    sqlite3_reset(upsert.get);
  });
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // The message belongs to the connection, so it is copied before the close.
  if (rc != SQLITE_OK) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_finalize(upsert.get);
  // Cleared so that the destructor of upsert does not finalize the statement a second time.
  upsert.get = nullptr;
  sqlite3_close_v2(db);
  return why;
}

std::size_t readSideFile(const std::string& savePath, StoreTable& table, std::string& error) {
  const std::string path = sideFilePath(savePath);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return 0;
  sqlite3* db = nullptr;
  std::size_t taken = 0;
  StoreTable read;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  {
    Statement rows;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, storerows::kSelectSql, -1, &rows.get, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(rows.get) == SQLITE_ROW) {
      std::string key;
      StoreTable::Value value;
      // An unusable row is passed over and does not count as an error, so the other keys still get
      // through.
      if (!storerows::readRow(rows.get, key, value).empty()) continue;
      read.load(std::move(key), std::move(value));
    }
    if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  sqlite3_close_v2(db);
  if (!error.empty()) return 0;
  // The caller's table is first touched here, so a file that fails to open or prepare leaves it
  // unchanged.
  for (const StoreEntry& e : read.entries()) {
    if (e.isString)
      table.writeString(e.key, e.stringValue);
    else
      table.writeInt(e.key, e.intValue);
    ++taken;
  }
  return taken;
}

}  // namespace zv
