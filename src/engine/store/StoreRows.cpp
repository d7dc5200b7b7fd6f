/*
 * Converts progress rows between SQLite columns and StoreTable values. The kind column decides
 * which value column counts: int_value for 0, string_value for 1. bindRow writes that layout and
 * readRow refuses a row that breaks it, so the two must change together.
 */
#include "engine/store/StoreRows.h"

#include <cstdint>
#include <limits>

namespace zv::storerows {

namespace {
// These numbers are stored on disk: changing one makes existing rows unreadable.
constexpr int kKindInt = 0;
constexpr int kKindString = 1;
}  // namespace

std::string columnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  // The explicit length keeps text with a zero byte inside whole; a NULL column gives an empty
  // string.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

std::string readRow(sqlite3_stmt* s, std::string& key, StoreTable::Value& value) {
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return "a key that is not text";
  key = columnText(s, 0);
  const std::string named = "key '" + key + "': ";
  if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return named + "a kind that is not an integer";
  const int64_t kind = sqlite3_column_int64(s, 1);
  if (kind == kKindInt) {
    if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) return named + "an integer key without an integer";
    const int64_t v = sqlite3_column_int64(s, 2);
    // Refused rather than cut to fit: 2147483648 would otherwise come back as a negative number.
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

void bindRow(sqlite3_stmt* upsert, const std::string& key, const StoreTable::Value& value) {
  // SQLITE_STATIC makes no copy, so key and value must stay alive and unchanged until the
  // statement has been stepped.
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value.isString) {
    sqlite3_bind_int(upsert, 2, kKindString);
    // A reset keeps old bindings, so the unused column is set to null or it would carry the
    // previous row's value.
    sqlite3_bind_null(upsert, 3);
    sqlite3_bind_text(upsert, 4, value.stringValue.data(), static_cast<int>(value.stringValue.size()),
                      SQLITE_STATIC);
  } else {
    sqlite3_bind_int(upsert, 2, kKindInt);
    sqlite3_bind_int(upsert, 3, value.intValue);
    sqlite3_bind_null(upsert, 4);
  }
}

bool isDamage(int rc) {
  // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace zv::storerows
