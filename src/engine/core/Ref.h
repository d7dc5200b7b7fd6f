#pragma once
// A safe handle to an object or component. It becomes null once its target has been removed, so a
// routine, driver or field that outlives what it points at finds out instead of touching freed memory.
#include <memory>

namespace zv {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <typename U>
  Ref(const std::shared_ptr<U>& p) : weak_(p), raw_(p.get()) {}
  template <typename U>
  Ref(const Ref<U>& o) : weak_(o.weak()), raw_(o.raw()) {}

  T* get() const { return weak_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  const std::weak_ptr<T>& weak() const { return weak_; }
  T* raw() const { return raw_; }
  void reset() { *this = Ref(); }

 private:
  std::weak_ptr<T> weak_;
  T* raw_ = nullptr;
};

}  // namespace zv
