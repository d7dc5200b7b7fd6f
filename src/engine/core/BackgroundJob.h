#pragma once
// Work done off the game's thread where the platform has threads. A browser page without shared
// memory has none: there the same work runs at once, on the thread that starts it, so a caller that
// joins before it reads the result sees the same thing either way, only sooner or later.
#include <functional>
#include <thread>
#include <utility>

namespace zv {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

class BackgroundJob {
 public:
  BackgroundJob() = default;
  explicit BackgroundJob(std::function<void()> work) {
    if constexpr (kHasThreads)
      thread_ = std::thread(std::move(work));
    else
      work();
  }
  ~BackgroundJob() { join(); }
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  bool joinable() const { return thread_.joinable(); }
  // Waits for the work to end; at once when it ran on the caller's thread or was joined before.
  void join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace zv
