#include "engine/physics/VisibilitySystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Frustum.h"

namespace zv {

namespace {
// A patch's answer holds for each member only if the member's own test, rounded as it is, gives the
// same; the patch's sphere is padded well past the rounding of positions a few kilometres out.
constexpr float kPad = 0.05f;  // m

int32_t patchIndex(float v) {
  if (!(std::abs(v) < 1e9f)) return 0;  // NaN or far away: any patch will do, its bounds are its own
  return static_cast<int32_t>(std::floor(v / VisibilitySystem::kCell));
}

uint64_t patchKey(Vec3 p) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(patchIndex(p.x))) << 32) |
         static_cast<uint32_t>(patchIndex(p.z));
}

// Meshes wider than a patch stand in a patch of their own, so they do not make their neighbours'
// bounds as wide as themselves.
constexpr uint64_t kOwnPatch = uint64_t{1} << 63;
}  // namespace

void VisibilitySystem::refreshLists() const {
  const World& world = engine_.world();
  if (listsGeneration_ == world.componentGeneration()) return;
  listsGeneration_ = world.componentGeneration();
  listsChanged_ = true;
  renderers_.clear();
  cameras_.clear();
  for (auto& o : world.objects()) {
    // An object's renderers are neighbours in the list: its slot is the first one's index.
    uint32_t slot = GameObject::kUnwatched;
    for (auto& c : o->components()) {
      if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
        if (slot == GameObject::kUnwatched) slot = static_cast<uint32_t>(renderers_.size());
        renderers_.push_back(r);
      } else if (auto* cam = dynamic_cast<Camera*>(c.get())) {
        cameras_.push_back(cam);
      }
    }
    o->setWatchSlot(slot);
  }
}

Camera* VisibilitySystem::drawingCamera() const {
  refreshLists();
  Camera* best = nullptr;
  for (Camera* cam : cameras_) {
    const GameObject& o = cam->object();
    if (!o.activeInHierarchy() || o.removalPending() || !cam->enabled()) continue;
    if (!best || cam->depth > best->depth) best = cam;
  }
  return best;
}

bool VisibilitySystem::measure(uint32_t i) {
  MeshRenderer* r = renderers_[i];
  const GameObject& o = r->object();
  if (!r->enabled() || r->destroyed() || !o.activeInHierarchy()) return false;
  Entry& e = entries_[i];
  if (e.version != o.worldVersion() || !(e.size == r->size)) {
    Vec3 s = o.lossyScale();
    Vec3 ext{r->size.x * s.x, r->size.y * s.y, r->size.z * s.z};
    e.version = o.worldVersion();
    e.size = r->size;
    e.radius = 0.5f * ext.length();
  }
  e.center = o.position();
  return true;
}

void VisibilitySystem::join(uint32_t i) {
  Entry& e = entries_[i];
  uint64_t key = e.radius > kCell ? kOwnPatch | i : patchKey(e.center);
  auto [it, made] = cellAt_.try_emplace(key, static_cast<int32_t>(cells_.size()));
  if (made) cells_.emplace_back();
  Cell& c = cells_[static_cast<size_t>(it->second)];
  e.cell = it->second;
  e.place = static_cast<uint32_t>(c.members.size());
  c.members.push_back(i);
  c.boundsStale = true;
}

void VisibilitySystem::leave(uint32_t i) {
  Entry& e = entries_[i];
  e.quiet = 0;
  if (e.cell != kNoCell) {
    Cell& c = cells_[static_cast<size_t>(e.cell)];
    uint32_t last = c.members.back();
    c.members[e.place] = last;
    entries_[last].place = e.place;
    c.members.pop_back();
    c.boundsStale = true;
    e.cell = kNoCell;
  }
  if (!e.moving) {
    e.moving = true;
    e.place = static_cast<uint32_t>(moving_.size());
    moving_.push_back(i);
  }
}

void VisibilitySystem::see(uint32_t i, bool seen) {
  Entry& e = entries_[i];
  if (e.seen == seen) return;
  e.seen = seen;
  renderers_[i]->visible = seen;
  changed_.push_back(i);
}

// Everything stands where it is found: what moves says so from the next frame on.
void VisibilitySystem::rebuild() {
  listsChanged_ = false;
  engine_.world().takeWatchedChanges(notes_);
  entries_.assign(renderers_.size(), Entry{});
  cells_.clear();
  cellAt_.clear();
  moving_.clear();
  for (uint32_t i = 0; i < renderers_.size(); ++i) {
    entries_[i].seen = renderers_[i]->visible;
    if (measure(i))
      join(i);
    else
      see(i, false);
  }
}

void VisibilitySystem::takeChanges() {
  if (!engine_.world().takeWatchedChanges(notes_)) {
    for (uint32_t i = 0; i < renderers_.size(); ++i) leave(i);
    return;
  }
  for (uint32_t slot : notes_) {
    if (slot >= renderers_.size()) continue;
    const GameObject* o = &renderers_[slot]->object();
    for (uint32_t i = slot; i < renderers_.size() && &renderers_[i]->object() == o; ++i) leave(i);
  }
}

void VisibilitySystem::testMoving(const Frustum* f) {
  for (size_t k = 0; k < moving_.size();) {
    uint32_t i = moving_[k];
    Entry& e = entries_[i];
    bool counts = measure(i);
    see(i, counts && f && f->sees(e.center, e.radius));
    if (++e.quiet < kSettleFrames) {
      ++k;
      continue;
    }
    // Settled: into its patch, or out of every list while it does not count.
    e.moving = false;
    uint32_t last = moving_.back();
    moving_[k] = last;
    entries_[last].place = static_cast<uint32_t>(k);
    moving_.pop_back();
    if (counts) join(i);
  }
}

void VisibilitySystem::refreshBounds(Cell& c) const {
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (uint32_t i : c.members) {
    const Entry& e = entries_[i];
    lo = {std::min(lo.x, e.center.x - e.radius), std::min(lo.y, e.center.y - e.radius),
          std::min(lo.z, e.center.z - e.radius)};
    hi = {std::max(hi.x, e.center.x + e.radius), std::max(hi.y, e.center.y + e.radius),
          std::max(hi.z, e.center.z + e.radius)};
  }
  c.center = (lo + hi) * 0.5f;
  c.radius = 0.5f * (hi - lo).length() + kPad;
  c.boundsStale = false;
  c.answer = Answer::Unknown;
}

void VisibilitySystem::testCells(const Frustum* f) {
  for (Cell& c : cells_) {
    if (c.members.empty()) continue;
    if (c.boundsStale) refreshBounds(c);
    Answer now = !f || !f->sees(c.center, c.radius) ? Answer::None
                 : f->contains(c.center, c.radius)  ? Answer::All
                                                    : Answer::Some;
    if (now == c.answer && now != Answer::Some) continue;
    c.answer = now;
    for (uint32_t i : c.members) {
      const Entry& e = entries_[i];
      see(i, now == Answer::All || (now == Answer::Some && f->sees(e.center, e.radius)));
    }
  }
}

void VisibilitySystem::lateStep() {
  Camera* cam = drawingCamera();
  changed_.clear();
  if (listsChanged_)
    rebuild();
  else
    takeChanges();
  Frustum frustum;
  if (cam) frustum = frustumOf(*cam);
  const Frustum* f = cam ? &frustum : nullptr;
  testMoving(f);
  testCells(f);
  // Told after the walk, in scene order: handlers may show, hide, move or make objects (and so
  // remake the lists).
  std::sort(changed_.begin(), changed_.end());
  told_.clear();
  for (uint32_t i : changed_) told_.push_back(renderers_[i]);
  for (MeshRenderer* r : told_) {
    GameObject& o = r->object();
    const auto& comps = o.components();
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (!c->awoken() || !c->enabled()) continue;
      if (r->visible)
        c->onBecameVisible();
      else
        c->onBecameInvisible();
    }
  }
}

}  // namespace zv
