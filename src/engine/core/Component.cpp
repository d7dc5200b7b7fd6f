/*
 * Forwards a component's requests to the world that owns its object: enabled changes go to the
 * world itself, delayed calls and routines to its scheduler, keyed by the component's address.
 * Everything here goes through object_, so a component must be attached to an object first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace zv {

Engine& Component::engine() const {
  return object_->engine();
}
World& Component::world() const {
  return object_->world();
}

void Component::setEnabled(bool enabled) {
  // Setting the same value again returns here, so neither the watcher nor the world hears of it.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->noteWatchedChange();
  object_->world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_->activeInHierarchy() && !destroyed_;
}

void Component::invoke(std::string_view name, double delay, std::function<void()> fn) {
  // The 0 and false are the interval and the repeat flag: the call runs once.
  world().scheduler().invoke(this, name, delay, 0, false, std::move(fn));
}

void Component::invokeRepeating(std::string_view name, double delay, double interval,
                                std::function<void()> fn) {
  world().scheduler().invoke(this, name, delay, interval, true, std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
  world().scheduler().cancel(this, name);
}
void Component::cancelInvoke() {
  world().scheduler().cancelAll(this);
}
bool Component::isInvoking(std::string_view name) const {
  return world().scheduler().count(this, name) > 0;
}
int Component::invokeCount(std::string_view name) const {
  return world().scheduler().count(this, name);
}

RoutineId Component::startRoutine(Routine routine) {
  // A hidden object runs no routines, as its routines would end at once anyway.
  if (!object_->activeInHierarchy() || destroyed_) return 0;
  return world().scheduler().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
  world().scheduler().stop(id);
}
void Component::stopAllRoutines() {
  world().scheduler().stopAll(this);
}

}  // namespace zv
