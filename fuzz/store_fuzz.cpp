// The save file's rows from anywhere: the input is decoded into a progress table of any values SQLite can
// hold (integers, reals, text, blobs, NULL in every column, an extra column or a missing one), and the
// store opens it, reads every key, writes, commits and closes as the game does.
//
// Input: one byte of layout, then rows of four columns, each a type byte (0 NULL, 1 integer, 2 real,
// 3 text, 4 blob) and its value (8 bytes for numbers, a length byte and the bytes for text and blobs).
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint64_t word() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | byte();
    return v;
  }
  std::string bytes() {
    size_t n = byte();
    n = std::min(n, size_ - std::min(at_, size_));
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void bindColumn(sqlite3_stmt* s, int column, Reader& in) {
  switch (in.byte() % 5) {
    case 0:
      sqlite3_bind_null(s, column);
      break;
    case 1:
      sqlite3_bind_int64(s, column, static_cast<sqlite3_int64>(in.word()));
      break;
    case 2: {
      const uint64_t bits = in.word();
      double d = 0;
      std::memcpy(&d, &bits, sizeof d);
      sqlite3_bind_double(s, column, d);
      break;
    }
    case 3: {
      const std::string t = in.bytes();
      sqlite3_bind_text(s, column, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::string b = in.bytes();
      sqlite3_bind_blob(s, column, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

const char* const kLayouts[] = {
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "string_value TEXT) WITHOUT ROWID",
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "string_value TEXT, note)",
    "CREATE TABLE progress(key, kind, int_value, string_value)",
    "CREATE TABLE progress(key, kind, int_value)",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir =
      (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
      "/zorvanti-store-fuzz-" + std::to_string(getpid());
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  const std::string path = dir + "/progress.db";

  Reader in(data, size);
  const uint8_t layout = in.byte() % std::size(kLayouts);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 0;
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(db, kLayouts[layout], nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  const char* sql = layout == 3
                        ? "INSERT INTO progress VALUES(?1, ?2, ?3)"
                        : "INSERT INTO progress(key, kind, int_value, string_value) VALUES(?1, ?2, ?3, ?4)";
  sqlite3_prepare_v2(db, sql, -1, &insert, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (int row = 0; insert && !in.done() && row < 256; ++row) {
    for (int column = 1; column <= 4; ++column) bindColumn(insert, column, in);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(insert);
  sqlite3_close(db);

  zv::Log log;
  log.setEcho(false);
  {
    zv::SqliteStore store(path, log);
    for (const auto& e : store.entries()) {
      if (e.isString)
        store.writeString(e.key, e.stringValue + "!");
      else
        store.writeInt(e.key, e.intValue ^ 1);
    }
    store.writeInt("paras", store.readInt("paras") + 1);
    store.commitFrame();
  }
  // A file that opened cleanly must open cleanly again after the store wrote to it.
  zv::Log again;
  again.setEcho(false);
  zv::SqliteStore reopened(path, again);
  if (log.lines().empty() && !again.lines().empty()) __builtin_trap();
  return 0;
}
