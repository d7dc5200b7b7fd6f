/*
 * Holds timers and routines in two vectors and runs the due ones from runDue(), timers first,
 * against a clock that setClock() must move on beforehand. Callbacks and routines may call back in
 * here, so entries are marked cancelled at once but erased only when no loop over their vector is
 * running. That keeps indexes valid; references are not, since an added entry can reallocate the
 * vector.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace zv {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::invoke(Component* owner, std::string_view name, double delay, double interval, bool repeating,
                       std::function<void()> fn) {
  timers_.push_back(
      Timer{owner, std::string(name), clock_.now + delay, interval, repeating, false, std::move(fn)});
}

void Scheduler::cancel(const Component* owner, std::string_view name) {
  for (auto& t : timers_)
    if (t.owner == owner && t.name == name) t.cancelled = true;
  if (!runningTimers_) compactTimers();
}

void Scheduler::cancelAll(const Component* owner) {
  for (auto& t : timers_)
    if (t.owner == owner) t.cancelled = true;
  if (!runningTimers_) compactTimers();
}

int Scheduler::count(const Component* owner, std::string_view name) const {
  int n = 0;
  for (auto& t : timers_)
    if (!t.cancelled && t.owner == owner && t.name == name) ++n;
  return n;
}

RoutineId Scheduler::start(Component* owner, Routine routine) {
  auto h = routine.release();
  // An empty routine gets 0, which is never a real id because ids start at 1.
  if (!h) return 0;
  h.promise().clock = &clock_;
  RoutineId id = nextId_++;
  routines_.push_back(Entry{id, owner, h, false});
  // Runs at once up to its first wait, as a caller expects from starting a routine.
  size_t index = routines_.size() - 1;
  // A depth count, not a flag: a routine may start another, and the inner call must not compact
  // while the outer one still relies on its index.
  ++runningRoutines_;
  h.resume();
  --runningRoutines_;
  if (h.done()) routines_[index].cancelled = true;
  if (runningRoutines_ == 0) compactRoutines();
  return id;
}

void Scheduler::stop(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id) e.cancelled = true;
  // A routine may stop itself; its frame must not be destroyed while it runs, so that waits for
  // the outermost loop.
  if (runningRoutines_ == 0) compactRoutines();
}

void Scheduler::stopAll(const Component* owner) {
  for (auto& e : routines_)
    if (e.owner == owner) e.cancelled = true;
  if (runningRoutines_ == 0) compactRoutines();
}

size_t Scheduler::routineCount() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void Scheduler::runDue() {
  // Timers added while firing wait for the next frame: the count is taken first.
  runningTimers_ = true;
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    if (timers_[i].cancelled || timers_[i].due > clock_.now) continue;
    // The callback may add timers (reallocating the vector), so copy what we need first.
    if (timers_[i].repeating) {
      // The next due time builds on the last one, not on the clock, so late frames cause no drift.
      // Due at 1.0 with interval 0.5 and the clock at 2.2, it fires once and becomes due at 1.5;
      // later calls catch up one firing at a time.
      timers_[i].due += timers_[i].interval > 0 ? timers_[i].interval : 0;
      // With no interval, the tiny step makes it due again as soon as the clock moves.
      if (timers_[i].due <= clock_.now && timers_[i].interval <= 0) timers_[i].due = clock_.now + 1e-9;
      auto fn = timers_[i].fn;
      fn();
    } else {
      // Marked before the call, so count() inside the callback no longer includes it.
      timers_[i].cancelled = true;
      auto fn = std::move(timers_[i].fn);
      fn();
    }
  }
  runningTimers_ = false;
  compactTimers();

  ++runningRoutines_;
  n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto& e = routines_[i];
    if (e.cancelled) continue;
    auto& p = e.handle.promise();
    // Both tests matter: after wait(0) in frame 7 the time is already reached, but the frame test
    // holds the routine until frame 8.
    if (p.resumeAt > clock_.now || p.suspendedFrame >= clock_.frame) continue;
    Routine::Handle h = e.handle;
    h.resume();
    if (h.done()) routines_[i].cancelled = true;
  }
  --runningRoutines_;
  compactRoutines();
}

void Scheduler::compactRoutines() {
  auto it = std::remove_if(routines_.begin(), routines_.end(), [](Entry& e) {
    if (!e.cancelled) return false;
    // Handles are plain, so erasing an entry without this would leak the coroutine frame and its
    // locals.
    e.handle.destroy();
    return true;
  });
  routines_.erase(it, routines_.end());
}

void Scheduler::compactTimers() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                timers_.end());
}

void Scheduler::clear() {
  for (auto& e : routines_) e.handle.destroy();
  routines_.clear();
  timers_.clear();
}

}  // namespace zv
