#include "engine/store/StoreSalvage.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/store/StoreRows.h"

namespace zv {

namespace {

using storerows::Statement;

constexpr std::size_t kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";  // and its terminating zero: 16 bytes

uint32_t be(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

void putBe(unsigned char* p, int bytes, uint32_t v) {
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<unsigned char>(v & 0xff);
}

std::size_t pageSizeOf(const unsigned char* h) {
  const uint32_t v = be(h + 16, 2);
  return v == 1 ? 65536 : v;
}

bool validPageSize(std::size_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

std::string problemIn(const unsigned char* h) {
  if (std::memcmp(h, kMagic, sizeof kMagic) != 0) return "not an SQLite header";
  if (!validPageSize(pageSizeOf(h))) return "a page size of " + std::to_string(pageSizeOf(h));
  if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2) return "an unknown file format version";
  // The store never reserves bytes per page nor uses auto-vacuum; the payload fractions are fixed.
  if (h[20] != 0) return "bytes reserved on every page";
  if (h[21] != 64 || h[22] != 32 || h[23] != 32) return "wrong payload fractions";
  const uint32_t schemaFormat = be(h + 44, 4);
  if (schemaFormat > 4) return "an unknown schema format";
  if (be(h + 52, 4) != 0 || be(h + 64, 4) != 0) return "auto-vacuum, which the store never uses";
  const uint32_t encoding = be(h + 56, 4);
  if (encoding > 3) return "an unknown text encoding";
  return {};
}

// The header as the store writes it, keeping what only the file can say (its counters and cookies).
void repairHeader(std::string& bytes, std::size_t pageSize) {
  auto* h = reinterpret_cast<unsigned char*>(bytes.data());
  std::memcpy(h, kMagic, sizeof kMagic);
  putBe(h + 16, 2, pageSize == 65536 ? 1 : static_cast<uint32_t>(pageSize));
  h[18] = h[19] = 1;  // a copy in memory keeps no write-ahead log
  h[20] = 0;
  h[21] = 64;
  h[22] = h[23] = 32;
  // The size in pages is taken from the file itself.
  putBe(h + 28, 4, static_cast<uint32_t>(bytes.size() / pageSize));
  std::memcpy(h + 92, h + 24, 4);
  if (be(h + 44, 4) < 1 || be(h + 44, 4) > 4) putBe(h + 44, 4, 4);
  putBe(h + 52, 4, 0);
  putBe(h + 64, 4, 0);
  if (be(h + 56, 4) < 1 || be(h + 56, 4) > 3) putBe(h + 56, 4, 1);
}

struct Read {
  StoreTable rows;
  std::size_t bad = 0;
  long long counted = -1;  // rows SQLite counted, -1 if it could not
};

// Steps `s` to its end or to the first error, taking every readable row; the key of the last row seen
// goes to `last`.
bool take(sqlite3_stmt* s, Read& read, std::string& last) {
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::string key;
    StoreTable::Value value;
    if (sqlite3_column_type(s, 0) == SQLITE_TEXT) last = storerows::columnText(s, 0);
    if (!storerows::readRow(s, key, value).empty()) {
      ++read.bad;
      continue;
    }
    if (!read.rows.find(key)) read.rows.load(std::move(key), std::move(value));
  }
  return rc == SQLITE_DONE;
}

Read readAll(sqlite3* db) {
  Read read;
  {
    Statement count;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM progress", -1, &count.get, nullptr) == SQLITE_OK &&
        sqlite3_step(count.get) == SQLITE_ROW)
      read.counted = sqlite3_column_int64(count.get, 0);
  }
  const std::string select = storerows::kSelectSql;
  Statement forward;
  if (sqlite3_prepare_v2(db, (select + " ORDER BY key").c_str(), -1, &forward.get, nullptr) != SQLITE_OK)
    return read;
  std::string last;
  if (take(forward.get, read, last)) return read;
  // The damage stopped the read: what lies beyond it is read from the other end.
  Statement backward;
  if (sqlite3_prepare_v2(db, (select + " WHERE key > ?1 ORDER BY key DESC").c_str(), -1, &backward.get,
                         nullptr) != SQLITE_OK)
    return read;
  sqlite3_bind_text(backward.get, 1, last.c_str(), static_cast<int>(last.size()), SQLITE_TRANSIENT);
  std::string ignored;
  take(backward.get, read, ignored);
  return read;
}

Read readFile(const std::string& path) {
  sqlite3* db = nullptr;
  Read read;
  // Read-only, so nothing of the damaged file changes; its write-ahead log is read as well.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) read = readAll(db);
  sqlite3_close_v2(db);
  return read;
}

Read readRepairedCopy(std::string bytes, std::size_t pageSize) {
  Read read;
  repairHeader(bytes, pageSize);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return read;
  }
  auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (buffer) {
    std::memcpy(buffer, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (sqlite3_deserialize(db, "main", buffer, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK)
      read = readAll(db);
  }
  sqlite3_close_v2(db);
  return read;
}

bool better(const Read& a, const Read& b) {
  return a.rows.size() > b.rows.size();
}

bool complete(const Read& r) {
  return r.counted >= 0 && r.rows.size() + r.bad >= static_cast<std::size_t>(r.counted);
}

// The first page of a store just made: the header and the schema, with the progress table rooted on
// page 2, as every save the store made has it. Put in place of a damaged first page (a broken schema, a
// renamed column), it lets the rows on the other pages be read again. Empty if it cannot be made.
std::string freshFirstPage(std::size_t pageSize) {
  sqlite3* db = nullptr;
  std::string page;
  const std::string sql = "PRAGMA page_size=" + std::to_string(pageSize) + "; " + storerows::kCreateSql;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
    sqlite3_int64 size = 0;
    if (unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0)) {
      if (static_cast<std::size_t>(size) >= pageSize) page.assign(reinterpret_cast<char*>(bytes), pageSize);
      sqlite3_free(bytes);
    }
  }
  sqlite3_close_v2(db);
  return page;
}

}  // namespace

std::string headerProblem(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[kHeaderBytes];
  if (!in.read(reinterpret_cast<char*>(h), kHeaderBytes)) return {};
  return problemIn(h);
}

SalvagedRows salvageRows(const std::string& path) {
  Read best;
  if (headerProblem(path).empty()) best = readFile(path);
  if (!complete(best)) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() >= kHeaderBytes) {
      // A damaged page size is found by trying each size the file's length allows.
      const std::size_t stated = pageSizeOf(reinterpret_cast<const unsigned char*>(bytes.data()));
      std::vector<std::size_t> sizes;
      if (validPageSize(stated) && bytes.size() % stated == 0) sizes.push_back(stated);
      for (std::size_t size = 512; size <= 65536; size *= 2)
        if (size != stated && bytes.size() % size == 0) sizes.push_back(size);
      for (std::size_t size : sizes) {
        Read read = readRepairedCopy(bytes, size);
        if (better(read, best)) best = std::move(read);
        if (complete(best)) break;
      }
      for (std::size_t size : sizes) {
        if (complete(best) || bytes.size() < 2 * size) break;
        const std::string first = freshFirstPage(size);
        if (first.size() != size) continue;
        std::string rebuilt = bytes;
        rebuilt.replace(0, size, first);
        Read read = readRepairedCopy(std::move(rebuilt), size);
        if (better(read, best)) best = std::move(read);
      }
    }
  }
  SalvagedRows out;
  out.lostKnown = best.counted >= 0;
  const std::size_t read = best.rows.size() + best.bad;
  out.lost = best.bad + (out.lostKnown && static_cast<std::size_t>(best.counted) > read
                             ? static_cast<std::size_t>(best.counted) - read
                             : 0);
  out.rows = std::move(best.rows);
  return out;
}

}  // namespace zv
