#pragma once
// A progress store that lives only in memory: the test double, and what the game runs on when no file can be
// used. commitFrame() just forgets which keys changed.
#include <cstddef>

#include "engine/store/ProgressStore.h"
#include "engine/store/StoreTable.h"

namespace zv {

class MemoryStore final : public ProgressStore {
 public:
  int32_t readInt(std::string_view key) const override { return table_.readInt(key); }
  void writeInt(std::string_view key, int32_t value) override { table_.writeInt(key, value); }
  std::string readString(std::string_view key) const override { return table_.readString(key); }
  void writeString(std::string_view key, std::string_view value) override { table_.writeString(key, value); }
  void commitFrame() override { table_.clearDirty(); }
  std::vector<StoreEntry> entries() const override { return table_.entries(); }

  // Keys changed since the last commitFrame().
  std::size_t pendingChanges() const { return table_.dirtyCount(); }
  // Forgets every key: a test or a fuzz run starting over on the same engine.
  void clear() { table_ = StoreTable(); }

 private:
  StoreTable table_;
};

}  // namespace zv
