#pragma once
// The in-memory side of every progress store: the values the game reads every frame, and which keys changed
// since the last commit. Reads and unchanged writes are a hash lookup, so the game can write its whole state
// every frame without caring what changed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/store/ProgressStore.h"

namespace zv {

class StoreTable {
 public:
  struct Value {
    bool isString = false;
    int32_t intValue = 0;
    std::string stringValue;
    bool dirty = false;
  };
  using Row = std::pair<const std::string, Value>;

  // Null when the key was never written.
  const Value* find(std::string_view key) const;

  int32_t readInt(std::string_view key) const;
  std::string readString(std::string_view key) const;

  // A write that leaves the key as it was is no change and marks nothing dirty.
  void writeInt(std::string_view key, int32_t value);
  void writeString(std::string_view key, std::string_view value);

  // Puts a value read back from disk: it is already saved, so it is not dirty.
  void load(std::string key, Value value);

  // Calls fn(key, value) for each key changed since the last clearDirty(), in the order they first changed.
  template <class Fn>
  void forEachDirty(Fn&& fn) const {
    for (const Row* row : dirty_) fn(row->first, row->second);
  }
  std::size_t dirtyCount() const { return dirty_.size(); }
  void clearDirty();

  std::vector<StoreEntry> entries() const;
  std::size_t size() const { return rows_.size(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };

  Value& slot(std::string_view key);
  void markDirty(Row& row);

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> rows_;
  // Pointers into rows_: its nodes never move, even when it rehashes.
  std::vector<Row*> dirty_;
};

}  // namespace zv
