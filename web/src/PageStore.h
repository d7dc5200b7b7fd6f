#pragma once
// The progress store of the page: the game's own store (the SQLite file, with all its handling of
// damaged and unwritable files) kept on Emscripten's IDBFS folder, which lives in memory and is
// copied to the browser's IndexedDB by the page. After each frame that changed a key the copy is
// asked for, so progress survives a reload and a closed tab.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/ProgressStore.h"

namespace zv::web {

class PageStore final : public ProgressStore {
 public:
  // `persist` starts the copy to IndexedDB (the page runs one at a time and queues the next).
  PageStore(std::unique_ptr<ProgressStore> store, std::function<void()> persist)
      : store_(std::move(store)), persist_(std::move(persist)) {}

  int32_t readInt(std::string_view key) const override { return store_->readInt(key); }
  std::string readString(std::string_view key) const override { return store_->readString(key); }
  void writeInt(std::string_view key, int32_t value) override {
    changed_ = changed_ || store_->readInt(key) != value;
    store_->writeInt(key, value);
  }
  void writeString(std::string_view key, std::string_view value) override {
    changed_ = changed_ || store_->readString(key) != value;
    store_->writeString(key, value);
  }
  void commitFrame() override {
    store_->commitFrame();
    // Copied only once the file holds the frame: a store that is not saving just now copies when
    // it saves again.
    if (changed_ && store_->saving()) {
      changed_ = false;
      persist_();
    }
  }
  Condition condition() const override { return store_->condition(); }
  void playWithoutSaving() override { store_->playWithoutSaving(); }
  std::string startNotice() const override { return store_->startNotice(); }
  std::string finish() override {
    std::string said = store_->finish();
    if (changed_ && store_->saving()) persist_();
    changed_ = false;
    return said;
  }
  std::vector<StoreEntry> entries() const override { return store_->entries(); }

 private:
  std::unique_ptr<ProgressStore> store_;
  std::function<void()> persist_;
  bool changed_ = false;
};

}  // namespace zv::web
