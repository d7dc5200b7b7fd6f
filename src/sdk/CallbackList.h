#pragma once
// Callbacks attached to an SDK handle, per notification, each under a connection id (unique within
// the handle) so its owner can take it off again.
#include <functional>
#include <utility>
#include <vector>

namespace zv {

template <typename Event>
class CallbackList {
 public:
  using Callback = std::function<void()>;

  // Returns the connection id (never 0).
  int add(Event event, Callback fn) {
    slots_.push_back({++lastId_, event, std::move(fn)});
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
  int count(Event event) const {
    int n = 0;
    for (auto& s : slots_) n += s.event == event;
    return n;
  }

  // The callbacks of one notification as they are now: what it runs, even if the list changes later.
  std::vector<Callback> snapshot(Event event) const {
    std::vector<Callback> out;
    for (auto& s : slots_)
      if (s.event == event) out.push_back(s.fn);
    return out;
  }

 private:
  struct Slot {
    int id;
    Event event;
    Callback fn;
  };
  std::vector<Slot> slots_;
  int lastId_ = 0;
};

}  // namespace zv
