#pragma once
// Timed routines: C++20 coroutines that wait in game time.
//
//   Routine Menu::level(int n) {
//     co_await wait(1.0);   // one second of game time
//     ...
//   }
//   startRoutine(level(8));
//
// A routine belongs to the component that started it and ends when that component's object is
// hidden or removed. A wait always lasts at least until the next frame, even a wait of 0.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace zv {

using RoutineId = uint64_t;

struct RoutineClock {
  double now = 0;      // game time, seconds
  uint64_t frame = 0;  // frames run so far
};

class Routine {
 public:
  struct promise_type {
    const RoutineClock* clock = nullptr;
    double resumeAt = 0;          // game time, seconds
    uint64_t suspendedFrame = 0;  // a routine never resumes in the frame it suspended

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// co_await wait(seconds): resume once that much game time has passed.
struct wait {
  double seconds = 0;
  explicit wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.resumeAt = (p.clock ? p.clock->now : 0) + seconds;
    p.suspendedFrame = p.clock ? p.clock->frame : 0;
  }
  void await_resume() const noexcept {}
};

// co_await nextFrame(): resume in the next frame.
inline wait nextFrame() {
  return wait(0);
}

}  // namespace zv
