#pragma once
// The running scene: every object, in scene order, and the walks that drive the component lifecycle.
// The tree is never changed while it is walked: removals wait for the end of the frame (flush),
// objects made during a walk join the next walk.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace zv {

class Engine;
class Registry;

class World {
 public:
  World(Engine& engine, const Registry& registry);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return engine_; }
  const Registry& registry() const { return registry_; }
  Scheduler& scheduler() { return scheduler_; }

  // Makes an object that is not yet part of the scene: no lifecycle runs until it is adopted.
  std::shared_ptr<GameObject> makeDetached(std::string name);
  // Adds a detached object (with its subtree) to the scene and runs awake / onEnable where active.
  void adopt(const std::shared_ptr<GameObject>& root, GameObject* parent = nullptr);
  // Makes and adopts an empty object.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);

  // Removal at the end of this frame, or once `delay` seconds of game time have passed.
  void destroy(GameObject& object, double delay = 0);
  void destroy(Component& component);

  // Lookups. Only active objects count unless the name says otherwise; scene order decides ties.
  GameObject* find(std::string_view name) const;                     // an active object by name
  GameObject* findPath(std::string_view path) const;                 // "Root/Child/Leaf", active or not
  GameObject* findAnyByName(std::string_view name) const;            // active or not
  std::vector<GameObject*> findWithTag(std::string_view tag) const;  // active objects
  GameObject* findWithTagFirst(std::string_view tag) const;
  template <typename T>
  T* findObjectOfType() const {
    for (auto& o : objects_)
      if (o->activeInHierarchy() && !o->removed_)
        if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (o->activeInHierarchy() && !o->removed_)
        for (auto& c : o->components())
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // By registered class name: active first, then the first in scene order (for the script's targets).
  Component* findByClass(std::string_view className, bool activeOnly) const;

  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  // Changes whenever a component joins or leaves the scene, so systems that keep their own lists of
  // one kind of component (renderers, cameras) know when to rebuild them.
  uint64_t componentGeneration() const { return componentGeneration_; }
  // Changes whenever a component joins the scene or is removed on its own; an object's removal is
  // not counted here but told to its watcher (WatchedChange::Removed). A list kept of watched
  // objects' components thus stands through the removals that happen all through play.
  uint64_t joinGeneration() const { return joinGeneration_; }
  // What a lookup of one class can find may have changed: changes whenever a component of exactly
  // that class joins or leaves the shown scene (its object shown, hidden or removed). Components
  // coming or going change componentGeneration as well. A lamp shown every braking leaves every
  // other class's count alone, so a lookup made every step keeps its answer (CachedFind).
  uint64_t classActivity(const ClassInfo& info) const {
    return info.index < classActivity_.size() ? classActivity_[info.index] : 0;
  }
  // What a lookup by tag can find may have changed: objects with a tag shown or hidden, tags
  // changed, objects moved to another parent, coming or going. Most shows and hides (a brake lamp)
  // leave it.
  uint64_t tagGeneration() const { return tagGeneration_; }
  void noteTagChange() { ++tagGeneration_; }
  std::vector<GameObject*> roots() const;

  // Frame walks (Engine calls them in frame order).
  void runPendingStarts();
  void fixedUpdate();
  void update();
  void lateUpdate();
  // Removes what is due for removal; true if anything was removed.
  bool flushRemovals(double now);
  // Removes every object that is not persistent (scene replacement), running onDisable / onDestroy.
  void clearScene();

  // Watched objects (GameObject::setWatchSlot) note their slot here when their world transform may
  // have changed, they are shown or hidden, or one of their components is enabled or disabled, so a
  // system that keeps values made from them (the visibility pass's bounds per patch of ground) looks
  // again at those alone. One system watches: the visibility pass takes the notes every frame. A slot
  // may be noted more than once. Notes nobody takes stop at kMaxWatchedChanges and the next take
  // answers false: some were lost, so look at everything again.
  // A note says how much may have changed (WatchedChange).
  struct WatchNote {
    uint32_t slot;
    WatchedChange change;
  };
  static constexpr size_t kMaxWatchedChanges = size_t{1} << 16;
  void noteWatchedChange(uint32_t slot, WatchedChange change = WatchedChange::Any) {
    if (watchedChanges_.size() < kMaxWatchedChanges)
      watchedChanges_.push_back({slot, change});
    else
      watchedChangesLost_ = true;
  }
  // Swaps the notes into `out` (emptied first); false if some were lost since the last take.
  bool takeWatchedChanges(std::vector<WatchNote>& out);

  // Called by GameObject when its own active flag changes.
  void refreshActive(GameObject& object);
  void componentEnabledChanged(Component& c);
  void componentAdded(GameObject& object, Component& c);

 private:
  void activate(GameObject& o, bool parentActive);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void collectSubtree(GameObject& o, std::vector<GameObject*>& out) const;
  void removeNow(GameObject& o);
  void refreshStepLists();
  void noteClassActivity(const GameObject& o);

  Engine& engine_;
  const Registry& registry_;
  Scheduler scheduler_;
  std::vector<std::shared_ptr<GameObject>> objects_;  // scene order
  std::vector<Component*> components_;                // every adopted component, in order of adoption
  std::vector<Component*> pendingStart_;
  struct PendingRemoval {
    Ref<GameObject> object;
    std::shared_ptr<Component> component;
    double due;
  };
  std::vector<PendingRemoval> removals_;
  bool dirtyComponents_ = false;
  uint64_t componentGeneration_ = 0;
  uint64_t joinGeneration_ = 0;
  uint64_t stepListsGeneration_ = ~uint64_t{0};
  std::vector<Component*> fixedSteppers_, frameSteppers_, lateSteppers_;
  uint64_t tagGeneration_ = 0;
  std::vector<uint64_t> classActivity_;  // by ClassInfo::index
  std::vector<WatchNote> watchedChanges_;
  bool watchedChangesLost_ = false;
};

}  // namespace zv
