/*
 * Drives the life of objects and components from adoption to removal. Adopting, showing or
 * enabling leads to enableComponent, which runs awake and onEnable and queues start;
 * runPendingStarts empties that queue, and the step walks call only components that are enabled
 * and started. Removal is queued by destroy and carried out by flushRemovals, which then drops the
 * raw pointers held in the lists. Flags are set before most lifecycle calls because those calls
 * can come back into this class, and the generation counters tell cached lookups and lists when
 * they are stale.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace zv {

World::World(Engine& engine, const Registry& registry) : engine_(engine), registry_(registry) {}

World::~World() {
  // Timers and routines hold raw owner pointers, so they go while the components still exist.
  scheduler_.clear();
  objects_.clear();
}

std::shared_ptr<GameObject> World::makeDetached(std::string name) {
  return std::make_shared<GameObject>(*this, std::move(name));
}

void World::collectSubtree(GameObject& o, std::vector<GameObject*>& out) const {
  out.push_back(&o);
  for (auto* c : o.children_) collectSubtree(*c, out);
}

void World::adopt(const std::shared_ptr<GameObject>& root, GameObject* parent) {
  if (parent) root->setParent(parent, false);
  std::vector<GameObject*> subtree;
  collectSubtree(*root, subtree);
  for (auto* o : subtree) {
    // An object adopted earlier is already in objects_ and its components in components_; a second
    // pass would list them twice.
    if (o->adopted_) continue;
    o->adopted_ = true;
    // Starting from inactive makes activate see a change on each object that should be shown,
    // which is what triggers awake and onEnable.
    o->activeInHierarchy_ = false;
    objects_.push_back(o == root.get() ? root : o->shared_from_this());
    for (auto& c : o->components_) components_.push_back(c.get());
  }
  ++componentGeneration_;
  ++joinGeneration_;
  ++tagGeneration_;
  // Every object exists before the first awake, so awake can look up anything in the new subtree.
  activate(*root, root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  auto o = makeDetached(std::move(name));
  adopt(o, parent);
  return *o;
}

void World::enableComponent(Component& c) {
  // A disabled component still gets its one awake when its object is shown, but no onEnable and no
  // start. One already enabled just returns.
  if (c.destroyed_ || c.enableCalled_ || !c.enabled_) {
    if (!c.awoken_ && !c.destroyed_) {
      c.awoken_ = true;
      c.awake();
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    // awake may have hidden the object or disabled the component.
    if (!c.object_->activeInHierarchy_ || !c.enabled_ || c.destroyed_) return;
  }
  // Set before the call, so an onEnable that disables its own component gets the matching
  // onDisable.
  c.enableCalled_ = true;
  c.onEnable();
  // The flag keeps a component to one queue entry however often it is switched off and on before
  // the walk.
  if (!c.started_ && !c.pendingStart_) {
    c.pendingStart_ = true;
    pendingStart_.push_back(&c);
  }
}

void World::disableComponent(Component& c) {
  // Pairs the calls: onDisable runs only after an onEnable, and once for each.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.onDisable();
}

// Walks the subtree below `o`, recomputing active-in-scene and running the lifecycle calls for every
// object whose state changed: parents before children, components in the order they were added.
void World::activate(GameObject& o, bool parentActive) {
  bool now = parentActive && o.activeSelf_ && !o.removed_;
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    o.noteWatchedChange();
    noteClassActivity(o);
    if (!o.tag_.empty()) ++tagGeneration_;
    // Index loop: a lifecycle call may add components to this object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (now) {
        enableComponent(c);
      } else {
        // Hiding stops routines only; delayed calls stay scheduled until the component is removed.
        scheduler_.stopAll(&c);
        disableComponent(c);
      }
      // A lifecycle call may flip this object's state again; the nested walk has done the rest.
      if (o.activeInHierarchy_ != now) return;
    }
  }
  // Runs even if this object did not change, since a child's own flag may have. Children get the
  // state just settled, so a hidden parent hides the whole branch.
  for (size_t i = 0; i < o.children_.size(); ++i) activate(*o.children_[i], o.activeInHierarchy_);
}

void World::refreshActive(GameObject& object) {
  activate(object, object.parent_ ? object.parent_->activeInHierarchy_ : true);
}

void World::noteClassActivity(const GameObject& o) {
  for (auto& c : o.components_) {
    // Components without a ClassInfo are counted under index 0. The table grows on demand, with
    // new counters at 0.
    uint32_t i = c->info_ ? c->info_->index : 0;
    if (i >= classActivity_.size()) classActivity_.resize(i + 1);
    ++classActivity_[i];
  }
}

bool World::takeWatchedChanges(std::vector<WatchNote>& out) {
  out.clear();
  // Swapping leaves the caller's emptied buffer here for the next notes, so its capacity is used
  // again.
  out.swap(watchedChanges_);
  bool whole = !watchedChangesLost_;
  watchedChangesLost_ = false;
  return whole;
}

void World::componentEnabledChanged(Component& c) {
  // For a detached or hidden object the flag alone is enough: activate reads it when the object is
  // shown.
  if (!c.object_->adopted_ || !c.object_->activeInHierarchy_) return;
  if (c.enabled_)
    enableComponent(c);
  else
    disableComponent(c);
}

void World::componentAdded(GameObject& object, Component& c) {
  components_.push_back(&c);
  ++componentGeneration_;
  ++joinGeneration_;
  if (object.activeInHierarchy_) enableComponent(c);
}

void World::runPendingStarts() {
  // start may enable more components; they join this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // Cleared before the checks, so a component skipped as inactive can be queued again by
    // enableComponent.
    c->pendingStart_ = false;
    if (c->started_ || c->destroyed_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
    // Set before start, so switching the component off and on inside start does not queue it a
    // second time.
    c->started_ = true;
    c->start();
  }
  pendingStart_.clear();
}

// The walks take the count first: components added during a walk wait for the next one. Each walk
// goes over the components whose class has that step, in order of adoption; the lists are made again
// at the start of a walk after components came or went.
void World::refreshStepLists() {
  // stepListsGeneration_ begins at the largest value, which differs from the counter's 0, so the
  // first walk builds the lists.
  if (stepListsGeneration_ == componentGeneration_) return;
  stepListsGeneration_ = componentGeneration_;
  fixedSteppers_.clear();
  frameSteppers_.clear();
  lateSteppers_.clear();
  for (Component* c : components_) {
    const ClassInfo* info = c->info_;
    // Without a ClassInfo nothing says which steps the class has, so the component joins all three
    // lists.
    if (!info || info->fixedSteps) fixedSteppers_.push_back(c);
    if (!info || info->frameSteps) frameSteppers_.push_back(c);
    if (!info || info->lateSteps) lateSteppers_.push_back(c);
  }
}

void World::fixedUpdate() {
  refreshStepLists();
  size_t n = fixedSteppers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = fixedSteppers_[i];
    // The flags are read at each component's turn, as an earlier one in the same walk may have
    // disabled it. An enabled component waits here until its start has run.
    if (c->enableCalled_ && c->started_ && !c->destroyed_) c->fixedUpdate();
  }
}

void World::update() {
  refreshStepLists();
  size_t n = frameSteppers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = frameSteppers_[i];
    if (c->enableCalled_ && c->started_ && !c->destroyed_) c->update();
  }
}

void World::lateUpdate() {
  refreshStepLists();
  size_t n = lateSteppers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = lateSteppers_[i];
    if (c->enableCalled_ && c->started_ && !c->destroyed_) c->lateUpdate();
  }
}

void World::destroy(GameObject& object, double delay) {
  if (object.removed_) return;
  // Only an immediate removal is marked as pending; a delayed one leaves the object unmarked. At
  // clock time 10, a delay of 2 gives a due time of 12.
  if (delay <= 0) object.removalPending_ = true;
  removals_.push_back(PendingRemoval{Ref<GameObject>(object.shared_from_this()), nullptr,
                                     scheduler_.clock().now + (delay > 0 ? delay : 0)});
}

void World::destroy(Component& component) {
  auto shared = component.object_->sharedComponent(&component);
  if (!shared) return;
  // The entry shares ownership, so the component lives at least until the flush. The empty object
  // reference marks this as a component removal.
  removals_.push_back(PendingRemoval{{}, shared, scheduler_.clock().now});
}

void World::removeNow(GameObject& root) {
  if (root.removed_) return;
  std::vector<GameObject*> subtree;
  collectSubtree(root, subtree);
  // onDisable for the whole subtree first, then onDestroy: a component's onDestroy may still look at
  // its siblings, which are disabled but not yet gone.
  for (auto* o : subtree) {
    bool wasActive = o->activeInHierarchy_;
    // Cleared before onDisable runs, so a component that checks its object there sees it as
    // hidden.
    o->activeInHierarchy_ = false;
    if (wasActive) noteClassActivity(*o);
    for (auto& c : o->components_) {
      scheduler_.cancelAll(c.get());
      scheduler_.stopAll(c.get());
      if (wasActive) disableComponent(*c);
    }
  }
  for (auto* o : subtree) {
    o->noteWatchedChange(WatchedChange::Removed);
    o->removed_ = true;
    for (auto& c : o->components_) {
      // A component that never woke gets no onDestroy, but is still marked destroyed so that the
      // lists drop it.
      if (c->awoken_ && !c->destroyed_) c->onDestroy();
      c->destroyed_ = true;
    }
  }
  if (root.parent_) {
    auto& sib = root.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
    root.parent_ = nullptr;
  }
  dirtyComponents_ = true;
}

bool World::flushRemovals(double now) {
  bool any = false;
  // Removed components stay alive until components_ below has let go of its raw pointers to them.
  std::vector<std::shared_ptr<Component>> removedComponents;
  // A removal may queue more removals (onDestroy removing something else): loop until settled.
  for (int guard = 0; guard < 8; ++guard) {
    bool progressed = false;
    std::vector<PendingRemoval> due;
    for (auto it = removals_.begin(); it != removals_.end();) {
      // Entries are moved out before any is handled, because onDestroy may append to removals_ and
      // invalidate the iterators. The 1e-9 absorbs rounding in summed times.
      if (it->due <= now + 1e-9) {
        due.push_back(std::move(*it));
        it = removals_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& r : due) {
      if (r.component) {
        Component& c = *r.component;
        // The same component may have been queued twice, or have gone with its object earlier in
        // this round.
        if (c.destroyed_) continue;
        scheduler_.cancelAll(&c);
        scheduler_.stopAll(&c);
        if (c.object_->activeInHierarchy_) disableComponent(c);
        if (c.awoken_) c.onDestroy();
        c.destroyed_ = true;
        auto& comps = c.object_->components_;
        removedComponents.push_back(r.component);
        comps.erase(std::remove(comps.begin(), comps.end(), r.component), comps.end());
        dirtyComponents_ = true;
        ++joinGeneration_;
        progressed = true;
      } else if (GameObject* o = r.object.get()) {
        removeNow(*o);
        progressed = true;
      }
    }
    if (!progressed) break;
    any = true;
  }
  if (dirtyComponents_) {
    dirtyComponents_ = false;
    // The step lists still hold raw pointers to removed components; this makes the next walk
    // rebuild them first.
    ++componentGeneration_;
    ++tagGeneration_;
    components_.erase(
        std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
        components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->destroyed_; }),
                        pendingStart_.end());
    // Must come after the two filters above: dropping an object may free its components, and those
    // filters read destroyed_ through raw pointers.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::shared_ptr<GameObject>& o) { return o->removed_; }),
                   objects_.end());
  }
  return any;
}

void World::clearScene() {
  // roots() returns a separate list, so the loop does not depend on objects_. Only a root's
  // persistent_ flag counts: a persistent child goes with its root.
  for (auto& o : roots())
    if (!o->persistent_) removeNow(*o);
  removals_.erase(std::remove_if(removals_.begin(), removals_.end(),
                                 [](const PendingRemoval& r) {
                                   GameObject* o = r.object.get();
                                   if (r.component) return r.component->destroyed_;
                                   return !o || o->removed_;
                                 }),
                  removals_.end());
  // No queued due time is this low, so nothing more is removed; the call only clears the lists of
  // what removeNow marked.
  flushRemovals(-1e300);
  dirtyComponents_ = true;
  flushRemovals(-1e300);
}

GameObject* World::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removed_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::findAnyByName(std::string_view name) const {
  if (auto* o = find(name)) return o;
  for (auto& o : objects_)
    if (!o->removed_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // "Car/Door/Handle" splits into "Car" and "Door/Handle"; without a slash the rest is empty.
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // Active roots first, so a path names what the player sees when names repeat.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& o : objects_) {
      if (o->parent_ || o->removed_ || o->name_ != head) continue;
      if (pass == 0 && !o->activeInHierarchy_) continue;
      // A root with the right name but without the rest of the path does not end the search; the
      // next one is tried.
      if (GameObject* found = o->findPath(rest)) return found;
    }
  return nullptr;
}

std::vector<GameObject*> World::findWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removed_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

GameObject* World::findWithTagFirst(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removed_ && o->tag_ == tag) return o.get();
  return nullptr;
}

Component* World::findByClass(std::string_view className, bool activeOnly) const {
  Component* fallback = nullptr;
  for (auto& o : objects_) {
    if (o->removed_) continue;
    for (auto& c : o->components_) {
      if (!c->info_ || c->info_->name != className) continue;
      // An active object's match returns at once, while the first inactive one is kept for the
      // end. The component's own enabled flag is not looked at.
      if (o->activeInHierarchy_) return c.get();
      if (!fallback) fallback = c.get();
    }
  }
  return activeOnly ? nullptr : fallback;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent_ && !o->removed_) out.push_back(o.get());
  return out;
}

}  // namespace zv
