#pragma once
// Callbacks attached to an SDK handle, each under a connection id so its owner can take it off again.
#include <functional>
#include <utility>
#include <vector>

namespace zv {

class CallbackList {
 public:
  using Callback = std::function<void()>;

  // Returns the connection id (never 0).
  int add(Callback fn) {
    slots_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  // False if no callback has that id.
  bool remove(int id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
      if (it->id == id) {
        slots_.erase(it);
        return true;
      }
    return false;
  }
  void clear() { slots_.clear(); }
  bool empty() const { return slots_.empty(); }
  size_t size() const { return slots_.size(); }

  // The callbacks as they are now: what one notification runs, even if the list changes meanwhile.
  std::vector<Callback> snapshot() const {
    std::vector<Callback> out;
    out.reserve(slots_.size());
    for (auto& s : slots_) out.push_back(s.fn);
    return out;
  }

 private:
  struct Slot {
    int id;
    Callback fn;
  };
  std::vector<Slot> slots_;
  int lastId_ = 0;
};

}  // namespace zv
