#pragma once
// Delayed calls, repeating delayed calls and timed routines, each owned by a component.
// The World runs them after the frame's updates (frame order step 3) and drops a component's
// entries when it is removed (timers) or its object is hidden (routines).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace zv {

class Component;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  const RoutineClock& clock() const { return clock_; }
  void setClock(double now, uint64_t frame) {
    clock_.now = now;
    clock_.frame = frame;
  }

  // Delayed calls.
  void invoke(Component* owner, std::string_view name, double delay, double interval, bool repeating,
              std::function<void()> fn);
  void cancel(const Component* owner, std::string_view name);
  void cancelAll(const Component* owner);
  int count(const Component* owner, std::string_view name) const;

  // Routines.
  RoutineId start(Component* owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Component* owner);
  size_t routineCount() const;

  // Runs every timer, then every routine, that is due at the clock's time.
  void runDue();
  // Drops everything (scene teardown).
  void clear();

 private:
  struct Timer {
    Component* owner;
    std::string name;
    double due;
    double interval;
    bool repeating;
    bool cancelled;
    std::function<void()> fn;
  };
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    bool cancelled;
  };
  void compactRoutines();
  void compactTimers();

  RoutineClock clock_;
  std::vector<Timer> timers_;
  std::vector<Entry> routines_;
  RoutineId nextId_ = 1;
  bool runningTimers_ = false;
  int runningRoutines_ = 0;
};

}  // namespace zv
