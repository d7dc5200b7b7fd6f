#pragma once
// A scene object: name, tag, layer, transform relative to its parent, an active flag of its own,
// and its components. Objects are owned by the World; hold them through Ref<GameObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zv {

class World;

// What a note to an object's watcher (World::noteWatchedChange) says may have changed. A moving car
// notes each of its parts every frame, and a part that only moved keeps what was read of its flags,
// its size and its parents.
enum class WatchedChange : uint8_t {
  Any,         // anything: shown, hidden, enabled, disabled, scaled, given another parent
  Place,       // its world transform, through its own or a parent's move; its local place is as it was
  LocalPlace,  // its place below the same parent
  Removed,     // it leaves the scene (before its memory goes): its slot is not noted again
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  Engine& engine() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  // Path from the scene root, "Parent/Child".
  std::string path() const;

  // Shown / hidden. Lifecycle calls follow for the whole subtree whose state changes.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  bool persistent() const { return persistent_; }
  // Survives scene loads (only root objects can be persistent; the object is detached first).
  void setPersistent();
  bool removalPending() const { return removalPending_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void setParent(GameObject* parent, bool keepWorldPosition = true);
  GameObject* child(std::string_view name) const;
  // Descendant by relative path "A/B".
  GameObject* findPath(std::string_view path) const;

  // Transform: local values relative to the parent; world values composed through the parents.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  // A watcher is told of every change of an object's place below its parent, and of every change of
  // scale or parent below and at an object, even while its world values are not worked out: what
  // it keeps about a part's place below its parent (the visibility pass) rests on that.
  void setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    if (worldDirty_)
      noteWatchedChange(WatchedChange::LocalPlace);
    else
      markWorldDirty(WatchedChange::LocalPlace);
  }
  void setLocalRotation(Quat q) {
    q = q.normalized();
    if (q == localRotation_) return;
    localRotation_ = q;
    markWorldDirty();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    markWorldDirty();
    noteSubtreeChange();
  }
  // World values are cached and recomputed only after this object or a parent moved: most of a
  // level never moves, and the renderer and the visibility pass ask for every object every frame.
  Vec3 position() const {
    if (worldDirty_) refreshWorld();
    return worldPosition_;
  }
  Quat rotation() const {
    if (worldDirty_) refreshWorld();
    return worldRotation_;
  }
  // The scale along each axis with the parents' scales multiplied in (kept with the transform).
  Vec3 lossyScale() const {
    if (worldDirty_) refreshWorld();
    return worldScale_;
  }
  // Counts the times the world transform was worked out anew: equal counts, same transform (and
  // the same scale along the parents), so values made from it can be kept.
  uint32_t worldVersion() const {
    if (worldDirty_) refreshWorld();
    return worldVersion_;
  }
  // Whether the world values are at hand without working them out.
  bool worldKnown() const { return !worldDirty_; }
  void setPosition(Vec3 p);
  void setRotation(Quat q);

  // Drawn pose: where the object is shown, which is not always where it is. The physics steps in
  // fixed steps, so a body's object is drawn between the places of its last two steps, by the share
  // of a step the frame has run past the last one (Time::drawFraction); everything else, and a body
  // moved by hand since its step, is drawn where it is. Children are drawn with their parents.
  // Nothing that decides the game reads it: only the renderer and what follows a car on screen.
  Vec3 drawnPosition() const;
  Quat drawnRotation() const;
  // The physics' note: its last step moved this object from (fromPos, fromRot) to where it is now.
  void setDrawnMotion(Vec3 fromPos, Quat fromRot);
  // The object is drawn where it is (a body that sleeps, or left the physics).
  void clearDrawnMotion() { drawn_.reset(); }
  // Whether the object's own drawn pose is not its place (its parents aside).
  bool drawnApart() const;

  // The slot a watching system gave this object (see World::noteWatchedChange), or kUnwatched. A
  // slot with kOwnChangesOnly is not told of moves with a parent (WatchedChange::Place): a watcher
  // that keeps only what the object's own place below its parent is asks for no more.
  static constexpr uint32_t kUnwatched = ~0u;
  static constexpr uint32_t kOwnChangesOnly = 1u << 31;
  uint32_t watchSlot() const { return watchSlot_; }
  void setWatchSlot(uint32_t slot) { watchSlot_ = slot; }
  // Tells the watcher (if any) that this object changed; the transform, the active state and the
  // components' enabled flags do this themselves.
  void noteWatchedChange(WatchedChange change = WatchedChange::Any);
  Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Components.
  template <typename T>
  T* addComponent() {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    attach(std::move(c), classInfoFor(typeid(T)));
    return raw;
  }
  Component* addComponent(std::string_view className);
  template <typename T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  Ref<T> getRef() const {
    for (auto& c : components_)
      if (auto t = std::dynamic_pointer_cast<T>(c)) return Ref<T>(t);
    return {};
  }
  template <typename T>
  T* getComponentInChildren() const {
    if (auto* c = getComponent<T>()) return c;
    for (auto* ch : children_)
      if (auto* c = ch->getComponentInChildren<T>()) return c;
    return nullptr;
  }
  Component* getComponent(std::string_view className) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  std::shared_ptr<Component> sharedComponent(const Component* c) const;

 private:
  friend class World;
  Component* attach(std::shared_ptr<Component> c, const ClassInfo& info);
  const ClassInfo& classInfoFor(const std::type_info& type) const;
  // Invariant: a dirty object's descendants are all dirty, so marking stops at the first dirty one.
  // The object's own note says `self`; its children's say Place.
  void markWorldDirty(WatchedChange self = WatchedChange::Place);
  void noteSubtreeChange();
  void refreshWorld() const;

  World* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // becomes true when adopted into the world
  bool adopted_ = false;
  bool persistent_ = false;
  bool removalPending_ = false;
  bool removed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Vec3 worldPosition_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool worldDirty_ = true;
  mutable uint32_t worldVersion_ = 0;
  uint32_t watchSlot_ = kUnwatched;
  std::vector<std::shared_ptr<Component>> components_;
  struct DrawnMotion {
    Vec3 fromPos, toPos;
    Quat fromRot, toRot;
  };
  std::unique_ptr<DrawnMotion> drawn_;  // only bodies' objects have one
};

// Shows or hides a referenced object; an empty reference (a scene that left the field out) is skipped.
inline void setShown(const Ref<GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace zv
