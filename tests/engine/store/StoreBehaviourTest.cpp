// What every progress store must do the same way, run on the in-memory and the SQLite store.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreTempDir.h"

namespace zv {
namespace {

template <class Store>
class StoreBehaviour : public ::testing::Test {
 protected:
  StoreBehaviour() {
    log_.setEcho(false);
    // The branch is chosen at compile time, because the two stores take different constructor
    // arguments and the branch not taken must not be compiled for the other type.
    if constexpr (std::is_same_v<Store, SqliteStore>) {
      store_ = std::make_unique<SqliteStore>(dir_.file("progress.db"), log_);
    } else {
      store_ = std::make_unique<Store>();
    }
  }

  storetest::TempDir dir_;
  Log log_;
  // Declared last so that it is destroyed first: the SQLite store can still save and log while its
  // folder and log exist.
  std::unique_ptr<Store> store_;
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(StoreBehaviour, Stores);

TYPED_TEST(StoreBehaviour, AKeyHoldsOneValueAndTheOtherTypeReadsAsDefault) {
  auto& s = *this->store_;
  EXPECT_EQ(s.readInt("never"), 0);
  EXPECT_EQ(s.readString("never"), "");

  s.writeInt("k", 7);
  EXPECT_EQ(s.readString("k"), "");
  s.writeString("k", "yedi");
  EXPECT_EQ(s.readString("k"), "yedi");
  EXPECT_EQ(s.readInt("k"), 0);
  s.writeInt("k", 3);
  EXPECT_EQ(s.readInt("k"), 3);
  EXPECT_EQ(s.readString("k"), "");
  // Three writes of alternating types leave one entry, so a new type replaces the old value
  // instead of standing beside it.
  ASSERT_EQ(s.entries().size(), 1u);
  EXPECT_FALSE(s.entries()[0].isString);
}

TYPED_TEST(StoreBehaviour, OnlyRealChangesArePending) {
  auto& s = *this->store_;
  s.writeInt("a", 1);
  s.writeString("b", "x");
  s.writeInt("a", 2);  // the same key twice is still one change
  EXPECT_EQ(s.pendingChanges(), 2u);
  s.commitFrame();
  EXPECT_EQ(s.pendingChanges(), 0u);

  // Both values equal the committed ones, so neither write counts, even though pending was just
  // emptied.
  s.writeInt("a", 2);
  s.writeString("b", "x");
  EXPECT_EQ(s.pendingChanges(), 0u);

  s.writeString("a", "");  // same "default" reading, but the key changed type
  s.writeInt("b", 0);
  EXPECT_EQ(s.pendingChanges(), 2u);
}

TYPED_TEST(StoreBehaviour, EntriesAreSortedByKey) {
  auto& s = *this->store_;
  // Written in the order b, c, a, so neither insertion order nor its reverse would pass.
  s.writeInt("b", 2);
  s.writeString("c", "uc");
  s.writeInt("a", 1);
  const auto entries = s.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[1].key, "b");
  EXPECT_EQ(entries[2].key, "c");
  EXPECT_TRUE(entries[2].isString);
  EXPECT_EQ(entries[2].stringValue, "uc");
}

}  // namespace
}  // namespace zv
