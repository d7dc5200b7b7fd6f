#pragma once
// The progress table on disk, as every file of the store writes and reads it: the save itself, the side
// file of keys an exit could not save, and a damaged save being salvaged.
#include <sqlite3.h>

#include <cstddef>
#include <string>

#include "engine/store/StoreTable.h"

namespace zv::storerows {

inline constexpr const char* kCreateSql =
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "string_value TEXT) WITHOUT ROWID";
inline constexpr const char* kUpsertSql =
    "INSERT OR REPLACE INTO progress(key, kind, int_value, string_value) VALUES(?1, ?2, ?3, ?4)";
inline constexpr const char* kSelectSql = "SELECT key, kind, int_value, string_value FROM progress";

// Owns a one-off statement so every early return finalizes it.
struct Statement {
  sqlite3_stmt* get = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(get); }
};

std::string columnText(sqlite3_stmt* s, int column);

// Reads one row of kSelectSql's columns, checking each column's type before asking for a value so SQLite
// converts nothing. Empty on success, otherwise why the row cannot be used.
std::string readRow(sqlite3_stmt* s, std::string& key, StoreTable::Value& value);

// Binds one key and value to a prepared kUpsertSql.
void bindRow(sqlite3_stmt* upsert, const std::string& key, const StoreTable::Value& value);

// An SQLite code that means the file's bytes are bad, not that it is busy or out of reach.
bool isDamage(int rc);

}  // namespace zv::storerows
