/*
 * Keeps an object's place in the hierarchy, its cached world transform, its drawn pose and its
 * components. Setters change local values and mark the subtree dirty; the next read of a world
 * value works it out through the parents. Changes to an object in the scene are also passed to the
 * world, which refreshes active states and tells watchers.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace zv {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Engine& GameObject::engine() const {
  return world_->engine();
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

void GameObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  world_->noteTagChange();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Before adoption, or after removal, only the flag is stored and no lifecycle call follows.
  if (adopted_ && !removed_) world_->refreshActive(*this);
}

void GameObject::setPersistent() {
  // Detaching keeps the world position and rotation, so the object does not jump.
  if (parent_) setParent(nullptr, true);
  persistent_ = true;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  // Walks up from the new parent; meeting this object there means the parent is one of its own
  // descendants.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before parent_ changes, because both are worked out through the old parent. The scale is
  // not kept: localScale_ stays and is now multiplied by the new parent's.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  markWorldDirty();
  // Marking dirty sends only Place notes, which kOwnChangesOnly slots ignore, and stops at parts
  // already dirty. This sends Any to the whole subtree, so every watched part in it learns of the
  // new parent.
  noteSubtreeChange();
  if (keepWorldPosition) {
    setPosition(worldPos);
    setRotation(worldRot);
  }
  if (adopted_ && !removed_) {
    world_->noteTagChange();  // what a tagged object hangs from has changed
    world_->refreshActive(*this);
  }
}

GameObject* GameObject::child(std::string_view name) const {
  for (auto* c : children_)
    if (c->name_ == name && !c->removed_) return c;
  return nullptr;
}

// Walks one name at a time and gives nullptr once a part is not found. Empty parts stay on the
// current object: "A//B" finds the same as "A/B", and an empty path gives this object itself.
GameObject* GameObject::findPath(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    cur = part.empty() ? cur : cur->child(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

// Only a clean transform is noted when it turns dirty: one that is dirty already was noted then and
// has not been read since, and a child is never clean below a dirty parent.
void GameObject::markWorldDirty(WatchedChange self) {
  if (worldDirty_) return;
  worldDirty_ = true;
  noteWatchedChange(self);
  for (auto* c : children_) c->markWorldDirty();
}

void GameObject::noteSubtreeChange() {
  noteWatchedChange();
  for (auto* c : children_) c->noteSubtreeChange();
}

void GameObject::noteWatchedChange(WatchedChange change) {
  if (watchSlot_ == kUnwatched || !adopted_ || removed_) return;
  if (change == WatchedChange::Place && (watchSlot_ & kOwnChangesOnly)) return;
  world_->noteWatchedChange(watchSlot_, change);
}

// Reading the parent's values refreshes it first if it is dirty, so a clean object has clean
// parents, which markWorldDirty relies on. The offset is multiplied by the parent's own
// localScale_, as in transformPoint; the scales of all parents go only into worldScale_. With an
// unrotated parent at x = 10 of scale 2, a local x of 3 lands at 16.
void GameObject::refreshWorld() const {
  if (!parent_) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  } else {
    Vec3 scaled{localPosition_.x * parent_->localScale_.x, localPosition_.y * parent_->localScale_.y,
                localPosition_.z * parent_->localScale_.z};
    Quat parentRotation = parent_->rotation();
    worldPosition_ = parent_->position() + parentRotation.rotate(scaled);
    worldRotation_ = (parentRotation * localRotation_).normalized();
    Vec3 ps = parent_->lossyScale();
    worldScale_ = {localScale_.x * ps.x, localScale_.y * ps.y, localScale_.z * ps.z};
  }
  worldDirty_ = false;
  ++worldVersion_;
}

void GameObject::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void GameObject::setRotation(Quat q) {
  // The conjugate undoes the parent's rotation, as world rotations are kept normalized.
  setLocalRotation(parent_ ? parent_->rotation().conjugate() * q : q);
}

// Call it after the object has been moved: the end pose is taken from where it is now.
void GameObject::setDrawnMotion(Vec3 fromPos, Quat fromRot) {
  if (!drawn_) drawn_ = std::make_unique<DrawnMotion>();
  *drawn_ = {fromPos, position(), fromRot, rotation()};
}

bool GameObject::drawnApart() const {
  // If the object has moved since the note, the end pose no longer matches and the note is
  // ignored. A note whose two poses are equal does not count either.
  return drawn_ && drawn_->toPos == position() && drawn_->toRot == rotation() &&
         !(drawn_->fromPos == drawn_->toPos && drawn_->fromRot == drawn_->toRot);
}

Vec3 GameObject::drawnPosition() const {
  // With drawFraction 0.25, a step from x = 0 to x = 2 is drawn at x = 0.5.
  if (drawnApart()) return lerp(drawn_->fromPos, drawn_->toPos, engine().time().drawFraction);
  if (!parent_) return position();
  // Same sum as refreshWorld but on the parent's drawn pose, so a child stays in place on a parent
  // drawn between two steps.
  Vec3 scaled{localPosition_.x * parent_->localScale_.x, localPosition_.y * parent_->localScale_.y,
              localPosition_.z * parent_->localScale_.z};
  return parent_->drawnPosition() + parent_->drawnRotation().rotate(scaled);
}

Quat GameObject::drawnRotation() const {
  if (drawnApart()) return nlerp(drawn_->fromRot, drawn_->toRot, engine().time().drawFraction);
  if (!parent_) return rotation();
  return (parent_->drawnRotation() * localRotation_).normalized();
}

Vec3 GameObject::transformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  return position() + rotation().rotate(scaled);
}

// Undoes transformPoint in reverse order: offset, rotation, then scale. setPosition depends on the
// two matching.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 l = rotation().conjugate().rotate(world - position());
  // An axis scaled to nearly nothing is divided by 1 instead, which avoids infinite or NaN
  // coordinates.
  auto safe = [](float s) { return std::abs(s) > 1e-9f ? s : 1.0f; };
  return {l.x / safe(localScale_.x), l.y / safe(localScale_.y), l.z / safe(localScale_.z)};
}

Component* GameObject::attach(std::shared_ptr<Component> c, const ClassInfo& info) {
  c->object_ = this;
  // Only the address is kept, so the class info must outlive the component. Both fields are set
  // before componentAdded, since the world may reach the object through the component.
  c->info_ = &info;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (adopted_ && !removed_) world_->componentAdded(*this, *raw);
  return raw;
}

const ClassInfo& GameObject::classInfoFor(const std::type_info& type) const {
  return world_->registry().of(std::type_index(type));
}

Component* GameObject::addComponent(std::string_view className) {
  const ClassInfo* info = world_->registry().find(className);
  // An unknown class name adds nothing and gives nullptr.
  if (!info) return nullptr;
  return attach(info->make(), *info);
}

Component* GameObject::getComponent(std::string_view className) const {
  for (auto& c : components_)
    if (c->info_ && c->info_->name == className) return c.get();
  return nullptr;
}

// Finds the owning pointer for a plain one, or an empty pointer if the component is not on this
// object.
std::shared_ptr<Component> GameObject::sharedComponent(const Component* c) const {
  for (auto& p : components_)
    if (p.get() == c) return p;
  return nullptr;
}

}  // namespace zv
