#pragma once
// The progress store: 32-bit signed integers and strings under text keys.
// A key holds one value; writing an integer over a string key (or the reverse) replaces it.
// Reading a key that was never written, or was written with the other type, gives 0 / empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct StoreEntry {
  std::string key;
  bool isString = false;
  int32_t intValue = 0;
  std::string stringValue;
};

class ProgressStore {
 public:
  virtual ~ProgressStore() = default;

  virtual int32_t readInt(std::string_view key) const = 0;
  virtual void writeInt(std::string_view key, int32_t value) = 0;
  virtual std::string readString(std::string_view key) const = 0;
  virtual void writeString(std::string_view key, std::string_view value) = 0;

  // Called once at the end of every frame: makes this frame's changes durable in one transaction.
  // Does nothing when the frame changed nothing (a write of an unchanged value is no change).
  virtual void commitFrame() = 0;

  // False while changes are kept in memory only (the file cannot be opened or written just now).
  virtual bool saving() const { return true; }

  // Every key, sorted by name (for the automation script's dump).
  virtual std::vector<StoreEntry> entries() const = 0;
};

}  // namespace zv
