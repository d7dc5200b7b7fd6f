#include "engine/physics/VisibilitySystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/RigidBody.h"

namespace zv {

namespace {
// An answer given for a bigger sphere (a patch's, or one around a part's parent) holds for a sphere
// inside it only if that sphere's own test, rounded as it is, gives the same; the bigger sphere is
// padded well past the rounding of positions a few kilometres out.
constexpr float kPad = 0.05f;  // m
// A patch across an edge counts its members' slack from one baseline; past this much travel the
// float slack would round too coarsely, so the members are all tested again from a new one.
constexpr double kRebase = 1000;  // m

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

Vec3 times(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// A record made afresh at a freed index of `list` if there is one, else at a new one at its end.
template <typename T>
uint32_t takeFree(std::vector<T>& list, std::vector<uint32_t>& freed) {
  if (freed.empty()) {
    list.emplace_back();
    return static_cast<uint32_t>(list.size() - 1);
  }
  uint32_t i = freed.back();
  freed.pop_back();
  list[i] = T{};
  return i;
}
}  // namespace

void VisibilitySystem::catchUp() {
  // The notes name slots as the objects had them: act on them while every slot still holds the
  // renderer it was given to, before a walk gives freed slots to new renderers.
  takeChanges();
  refreshLists();
}

void VisibilitySystem::refreshLists() {
  const World& world = engine_.world();
  if (listsGeneration_ == world.joinGeneration()) return;
  listsGeneration_ = world.joinGeneration();
  cameras_.clear();
  bodies_.clear();
  for (Entry& e : entries_) e.found = false;
  for (Link& l : links_) l.found = false;
  uint32_t order = 0;
  for (auto& o : world.objects()) {
    // An object is watched through its first renderer's slot; the others follow it.
    uint32_t first = kNone, last = kNone;
    for (auto& c : o->components()) {
      Component* raw = c.get();
      const std::type_info& type = typeid(*raw);
      if (type == typeid(MeshRenderer)) {
        uint32_t s = slotFor(*static_cast<MeshRenderer*>(raw));
        Entry& e = entries_[s];
        e.order = order++;
        e.nextOfObject = kNone;
        (last == kNone ? first : entries_[last].nextOfObject) = s;
        last = s;
      } else if (type == typeid(Camera)) {
        cameras_.push_back(Ref<Camera>(std::static_pointer_cast<Camera>(c)));
      } else if (type == typeid(RigidBody)) {
        bodies_.insert(o.get());
      }
    }
    // A link stays one while it has no renderer; one that has gained one is watched through it,
    // and its parts are no longer told of its moves.
    uint32_t w = o->watchSlot();
    if (first == kNone && w != GameObject::kUnwatched && (w & kLinkBit) && (w & ~kLinkBit) < links_.size()) {
      links_[w & ~kLinkBit].found = true;
      continue;
    }
    o->setWatchSlot(first == kNone ? GameObject::kUnwatched : first);
  }
  // The renderers and links not met have left the scene; their slots are not read again.
  for (uint32_t s = 0; s < entries_.size(); ++s)
    if (entries_[s].renderer && !entries_[s].found) drop(s);
  for (uint32_t i = 0; i < links_.size(); ++i)
    if (links_[i].used && !links_[i].found) releaseLink(i);
}

uint32_t VisibilitySystem::slotFor(MeshRenderer& r) {
  uint32_t s = r.visibilitySlot_;
  if (s < entries_.size() && entries_[s].renderer == &r) {
    entries_[s].found = true;
    return s;
  }
  s = takeFree(entries_, freeSlots_);
  Entry& e = entries_[s];
  e.renderer = &r;
  e.object = &r.object();
  e.found = true;
  e.fresh = true;
  e.seen = r.visible;
  r.visibilitySlot_ = s;
  fresh_.push_back(s);
  return s;
}

void VisibilitySystem::drop(uint32_t s) {
  Entry& e = entries_[s];
  e.fresh = false;
  leave(s);
  moving_[e.place] = moving_.back();
  entries_[moving_[e.place].slot].place = e.place;
  moving_.pop_back();
  ++runsGeneration_;
  e = Entry{};
  freeSlots_.push_back(s);
}

// Everything new stands where it is found: what moves says so from the next frame on.
void VisibilitySystem::placeFresh() {
  for (uint32_t s : fresh_) {
    Entry& e = entries_[s];
    if (!e.renderer || !e.fresh) continue;
    e.fresh = false;
    readFlags(s);
    if (e.live) {
      measure(s);
      join(s);
    } else {
      see(s, false);
    }
  }
  fresh_.clear();
}

void VisibilitySystem::takeChanges() {
  if (!engine_.world().takeWatchedChanges(notes_)) {
    // Removals may be among the lost notes: the scene is walked again before a record is read.
    for (uint32_t s = 0; s < entries_.size(); ++s)
      if (entries_[s].renderer) leave(s);
    listsGeneration_ = ~uint64_t{0};
    return;
  }
  for (const World::WatchNote& n : notes_) {
    if (n.slot & kLinkBit) {
      linkChanged(n.slot & ~kLinkBit, n.change);
      continue;
    }
    for (uint32_t s = n.slot; s < entries_.size() && entries_[s].renderer;) {
      uint32_t next = entries_[s].nextOfObject;
      if (n.change == WatchedChange::Removed)
        drop(s);
      else
        leave(s, n.change);
      s = next;
    }
  }
}

void VisibilitySystem::readFlags(uint32_t s) {
  Entry& e = entries_[s];
  const MeshRenderer& r = *e.renderer;
  e.live = r.enabled() && !r.destroyed() && e.object->activeInHierarchy();
  if (!(e.size == r.size)) {
    e.size = r.size;
    e.version = ~0u;
  }
}

void VisibilitySystem::measure(uint32_t s) {
  Entry& e = entries_[s];
  const GameObject& o = *e.object;
  if (e.version != o.worldVersion()) {
    e.version = o.worldVersion();
    e.radius = 0.5f * times(e.size, o.lossyScale()).length();
  }
  e.center = o.position();
}

Frustum::Seen VisibilitySystem::roughly(Moving& m, const Frustum& f) {
  const Entry& e = entries_[m.slot];
  const GameObject* o = e.object;
  if (o->worldKnown()) return Frustum::Seen::Partly;  // its own place costs nothing to read
  // A child stands at its parent's place plus its local position, scaled by the parent's own scale
  // and turned: that far from the parent whatever the turn. Its scale is its own times the parents'.
  float reach = 0;
  Vec3 scale{1, 1, 1};
  for (; !o->worldKnown(); o = o->parent()) {
    const GameObject* p = o->parent();
    if (!p) return Frustum::Seen::Partly;
    reach += times(o->localPosition(), p->localScale()).length();
    scale = times(scale, o->localScale());
  }
  float size = 0.5f * times(times(e.size, scale), o->lossyScale()).length() + kPad;
  if (GameObject* a = anchorFor(*e.object)) anchor(m, *a);
  return around(*o, size + reach, f);
}

GameObject* VisibilitySystem::anchorFor(const GameObject& part) const {
  GameObject* nearest = nullptr;
  GameObject* o = part.parent();
  for (int k = 0; o && k <= kMaxLinks; ++k, o = o->parent()) {
    if (o->worldKnown()) {
      if (bodies_.count(o)) return o;
      if (!nearest) nearest = o;
    }
    uint32_t w = o->watchSlot();
    if (w != GameObject::kUnwatched && !(w & kLinkBit)) break;  // watched for its own renderers
  }
  return nearest;
}

void VisibilitySystem::anchor(Moving& m, GameObject& parent) {
  const Entry& e = entries_[m.slot];
  Vec3 scale{1, 1, 1};
  for (GameObject* o = e.object; o != &parent; o = o->parent()) {
    scale = times(scale, o->localScale());
    if (o != e.object) link(*o, m.slot);
  }
  m.anchor = &parent;
  m.anchorSize = 0.5f * times(times(e.size, scale), parent.lossyScale()).length() + kPad;
  m.anchorRadius = m.anchorSize + reachBelow(*e.object, parent);
  m.anchorVersion = parent.worldVersion();
}

float VisibilitySystem::reachBelow(const GameObject& part, const GameObject& parent) const {
  float reach = 0;
  for (const GameObject* o = &part; o != &parent; o = o->parent()) {
    const GameObject* p = o->parent();
    if (!p) return INFINITY;  // given another parent since: its note follows, and holds nothing
    reach += times(o->localPosition(), p->localScale()).length();
  }
  return reach;
}

void VisibilitySystem::link(GameObject& o, uint32_t slot) {
  uint32_t w = o.watchSlot(), i = w & ~kLinkBit;
  if (w == GameObject::kUnwatched) {
    i = takeFree(links_, freeLinks_);
    links_[i].used = true;
    links_[i].found = true;
    o.setWatchSlot(kLinkBit | i);
  }
  std::vector<uint32_t>& parts = links_[i].parts;
  if (std::find(parts.begin(), parts.end(), slot) == parts.end()) parts.push_back(slot);
}

void VisibilitySystem::linkChanged(uint32_t i, WatchedChange change) {
  if (i >= links_.size() || !links_[i].used) return;
  if (change == WatchedChange::Removed) {  // its parts go with it, and say so themselves
    links_[i] = Link{};
    freeLinks_.push_back(i);
    return;
  }
  // A part that settled has had its place worked out since: its own notes tell it of the link's.
  for (uint32_t s : links_[i].parts)
    if (s < entries_.size() && entries_[s].renderer && entries_[s].moving) leave(s, change);
}

void VisibilitySystem::releaseLink(uint32_t i) {
  for (uint32_t s : links_[i].parts)
    if (s < entries_.size() && entries_[s].renderer && entries_[s].moving) leave(s);
  links_[i] = Link{};
  freeLinks_.push_back(i);
}

Frustum::Seen VisibilitySystem::around(const GameObject& parent, float radius, const Frustum& f) {
  if (&parent != roughParent_) {
    roughParent_ = &parent;
    roughReach_ = f.reach(f.local(parent.position()));
  }
  if (radius < roughReach_.out) return Frustum::Seen::No;
  return radius <= roughReach_.in ? Frustum::Seen::Wholly : Frustum::Seen::Partly;
}

void VisibilitySystem::markStale(int32_t cell) {
  bounds_[static_cast<size_t>(cell)].stale = true;
  wake_.margin[static_cast<size_t>(cell)] = -1;
}

void VisibilitySystem::join(uint32_t s) {
  Entry& e = entries_[s];
  uint64_t key = e.radius > kCell ? kOwnPatch | s : patchKey(e.center);
  auto [it, made] = cellAt_.try_emplace(key, static_cast<int32_t>(cells_.size()));
  if (made) {
    cells_.emplace_back();
    bounds_.emplace_back();
    wake_.add(cells_.size() - 1);
  }
  Cell& c = cells_[static_cast<size_t>(it->second)];
  e.cell = it->second;
  e.place = static_cast<uint32_t>(c.members.size());
  Member& m = c.members.emplace_back();
  c.slack.push_back(-INFINITY);
  m.center = e.center;
  m.radius = e.radius;
  m.slot = s;
  m.seen = e.seen;
  markStale(e.cell);
}

void VisibilitySystem::leave(uint32_t s, WatchedChange change) {
  Entry& e = entries_[s];
  if (e.fresh) return;  // placed from scratch this frame
  if (e.cell != kNoCell) {
    Cell& c = cells_[static_cast<size_t>(e.cell)];
    c.members[e.place] = c.members.back();
    c.slack[e.place] = c.slack.back();
    entries_[c.members[e.place].slot].place = e.place;
    c.members.pop_back();
    c.slack.pop_back();
    markStale(e.cell);
    e.cell = kNoCell;
  }
  if (!e.moving) {
    e.moving = true;
    e.place = static_cast<uint32_t>(moving_.size());
    Moving& m = moving_.emplace_back();
    m.slot = s;
    m.live = e.live;
    m.seen = e.seen;
    m.stale = true;
    ++runsGeneration_;
  }
  Moving& m = moving_[e.place];
  m.noted = frame_;
  Moving* head = runsFound_ == runsGeneration_ && m.runHead < moving_.size() ? &moving_[m.runHead] : nullptr;
  if (change == WatchedChange::Any) {
    m.stale = true;
    m.anchor = nullptr;
    if (head) head->runEnd = 0;  // looked at one by one again
  } else if (change == WatchedChange::LocalPlace && m.anchor) {
    m.anchorRadius = m.anchorSize + reachBelow(*e.object, *m.anchor);
    if (head) head->runRadius = std::max(head->runRadius, m.anchorRadius);
  }
}

void VisibilitySystem::see(uint32_t s, bool seen) {
  Entry& e = entries_[s];
  if (e.seen == seen) return;
  e.seen = seen;
  e.renderer->visible = seen;
  changed_.push_back(s);
}

void VisibilitySystem::testMoving(const Frustum* f) {
  constexpr auto settle = static_cast<uint32_t>(kSettleFrames);
  ++frame_;
  roughParent_ = nullptr;
  bool runsKnown = runsFound_ == runsGeneration_, moved = false;
  uint32_t head = kNone;  // the run being found
  for (size_t k = 0; k < moving_.size();) {
    Moving& m = moving_[k];
    // A whole run at once, if it lies as wholly out of view, or in, as its members are shown, and
    // none of them could settle this frame. Its parent is placed for it if nobody has yet: one
    // place worked out instead of each member's.
    if (runsKnown && m.runEnd > k && f && frame_ - m.runOldest < settle) {
      m.anchor->position();
      Frustum::Seen all = around(*m.anchor, m.runRadius, *f);
      if (all != Frustum::Seen::Partly && m.runSeen == (all == Frustum::Seen::Wholly)) {
        k = m.runEnd;
        head = kNone;
        continue;
      }
    }
    if (m.stale) {
      Entry& e = entries_[m.slot];
      readFlags(m.slot);
      e.seen = e.renderer->visible;
      m.live = e.live;
      m.seen = e.seen;
      m.stale = false;
    }
    bool seen = false;
    if (m.live && f) {
      // Most parts: the parent they were answered around is placed.
      Frustum::Seen rough =
          m.anchor && m.anchor->worldKnown() ? around(*m.anchor, m.anchorRadius, *f) : roughly(m, *f);
      if (rough == Frustum::Seen::Partly) {
        const Entry& e = entries_[m.slot];
        measure(m.slot);
        seen = f->sees(e.center, e.radius);
      } else {
        seen = rough == Frustum::Seen::Wholly;
      }
    }
    if (seen != m.seen) {
      m.seen = seen;
      see(m.slot, seen);
    }
    // Below a parent placed anew since the last look, the part has moved with it: it is not
    // settling. Marked so at every look, the parts of a run keep one age and come due together.
    if (m.anchor && m.anchor->worldKnown() && m.anchor->worldVersion() != m.anchorVersion) {
      m.anchorVersion = m.anchor->worldVersion();
      m.noted = frame_;
    }
    // Found one by one, the runs are found again: a counting member answered around the same
    // parent as the run before it, and shown alike, joins it.
    m.runEnd = 0;
    m.runHead = kNone;
    if (m.live && m.anchor) {
      Moving* h = head != kNone ? &moving_[head] : nullptr;
      if (h && h->anchor == m.anchor && h->runSeen == seen && h->runEnd == k) {
        h->runEnd = static_cast<uint32_t>(k + 1);
        h->runRadius = std::max(h->runRadius, m.anchorRadius);
        h->runOldest = std::min(h->runOldest, m.noted);
      } else {
        head = static_cast<uint32_t>(k);
        m.runEnd = static_cast<uint32_t>(k + 1);
        m.runRadius = m.anchorRadius;
        m.runOldest = m.noted;
        m.runSeen = seen;
      }
      m.runHead = head;
    } else {
      head = kNone;
    }
    if (frame_ - m.noted < settle) {
      ++k;
      continue;
    }
    uint32_t s = m.slot;
    Entry& e = entries_[s];
    // A place nobody worked out since it last moved may have changed again unnoticed (a dirty
    // transform tells nothing more): work it out, so that the next move is told, and wait again.
    if (e.live && !e.object->worldKnown()) {
      m.noted = frame_;  // a run's oldest stays a bound from below
      measure(s);
      ++k;
      continue;
    }
    // Settled: into its patch, or out of every list while it does not count.
    e.moving = false;
    m = moving_.back();
    entries_[m.slot].place = static_cast<uint32_t>(k);
    moving_.pop_back();
    ++runsGeneration_;
    runsKnown = false;
    moved = true;
    head = kNone;
    if (e.live) {
      measure(s);
      join(s);
    }
  }
  // Runs found in a walk that moved records about are not to be trusted.
  runsFound_ = moved ? ~uint64_t{0} : runsGeneration_;
}

void VisibilitySystem::refreshBounds(size_t i) {
  const Cell& c = cells_[i];
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const Member& m : c.members) {
    Vec3 p = m.center;
    float r = m.radius;
    lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r), std::min(lo.z, p.z - r)};
    hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r), std::max(hi.z, p.z + r)};
  }
  CellBounds& b = bounds_[i];
  b.center = (lo + hi) * 0.5f;
  b.radius = 0.5f * (hi - lo).length() + kPad;
  b.stale = false;
  b.answer = Answer::Unknown;
  b.based = false;
  wake_.margin[i] = -1;
}

void VisibilitySystem::Wakes::add(size_t cell) {
  if (cell == margin.size()) {
    for (auto* v : {&moved, &turned, &distance, &margin}) v->resize(cell + 2, 0);
    margin[cell + 1] = INFINITY;
  }
  margin[cell] = -1;
}

double VisibilitySystem::travelSince(size_t i) const {
  double moved = travel_.moved - wake_.moved[i];
  return moved + (travel_.turned - wake_.turned[i]) * (wake_.distance[i] + moved);
}

void VisibilitySystem::testCells(const Frustum* f, bool sameView) {
  size_t n = bounds_.size();
  if (sameView) {  // the same spheres seen from the same place: only what changed
    for (size_t i = 0; i < n; ++i)
      if (bounds_[i].stale) testCell(i, f);
    return;
  }
  // What most patches come to, read from the packed lists alone, two patches at a time; the same
  // arithmetic as travelSince.
  using Pair = double __attribute__((vector_size(16)));
  const Pair moved = {travel_.moved, travel_.moved}, turned = {travel_.turned, travel_.turned};
  auto pair = [](const std::vector<double>& v, size_t i) {
    Pair p;
    std::memcpy(&p, &v[i], sizeof p);
    return p;
  };
  for (size_t i = 0; i < n; i += 2) {
    Pair since = moved - pair(wake_.moved, i);
    auto holds =
        since + (turned - pair(wake_.turned, i)) * (pair(wake_.distance, i) + since) < pair(wake_.margin, i);
    if (holds[0] && holds[1]) continue;
    if (!holds[0]) due_.push_back(static_cast<uint32_t>(i));
    if (!holds[1] && i + 1 < n) due_.push_back(static_cast<uint32_t>(i + 1));
  }
  for (uint32_t i : due_) {
    __builtin_prefetch(&bounds_[i]);
    const Member* m = cells_[i].members.data();
    if (m) __builtin_prefetch(m);
  }
  for (uint32_t i : due_) testCell(i, f);
  due_.clear();
}

void VisibilitySystem::testCell(size_t i, const Frustum* f) {
  CellBounds& b = bounds_[i];
  if (b.stale && cells_[i].members.empty()) {
    b.stale = false;
    b.answer = Answer::Unknown;
  }
  if (b.stale) {
    refreshBounds(i);
  } else if (b.answer == Answer::Unknown) {
    wake_.margin[i] = INFINITY;  // nobody there until a renderer joins, which marks it stale again
    return;
  }
  Answer now = Answer::None;
  if (f) {
    Frustum::Local p = f->local(b.center);
    Frustum::Seen seen = f->classify(p, b.radius);
    if (seen == Frustum::Seen::Partly) {
      testMembers(i, *f);
      return;
    }
    now = seen == Frustum::Seen::No ? Answer::None : Answer::All;
    // Room the answer has before a plane could reach the patch, less the rounding of either.
    Frustum::Reach r = f->reach(p);
    wake_.margin[i] = (now == Answer::None ? r.out - b.radius : r.in - b.radius) - kPad;
    wake_.distance[i] = (b.center - f->eye).length();
    wake_.moved[i] = travel_.moved;
    wake_.turned[i] = travel_.turned;
  } else {
    wake_.margin[i] = -1;
  }
  if (now == b.answer) return;
  b.answer = now;
  for (Member& m : cells_[i].members) {
    bool seen = now == Answer::All;
    if (seen == m.seen) continue;
    m.seen = seen;
    see(m.slot, seen);
  }
}

void VisibilitySystem::testMembers(size_t i, const Frustum& f) {
  CellBounds& b = bounds_[i];
  double base = 0;
  bool rebase = b.answer != Answer::Some || !b.based;
  if (!rebase) {
    base = travelSince(i);
    rebase = base > kRebase;
  }
  if (rebase) {
    b.answer = Answer::Some;
    b.based = true;
    wake_.distance[i] = (b.center - f.eye).length() + b.radius;
    wake_.moved[i] = travel_.moved;
    wake_.turned[i] = travel_.turned;
    base = 0;
  }
  // The members whose slack the travel has used up, found without a branch for each: most have not.
  // The travel is rounded up, so that a member is passed over only if the exact travel would.
  Cell& c = cells_[i];
  size_t n = c.slack.size();
  dueMembers_.resize(n);
  uint32_t* due = dueMembers_.data();
  size_t count = 0;
  const float spent = rebase ? INFINITY : std::nextafter(static_cast<float>(base), INFINITY);
  for (size_t k = 0; k < n; ++k) {
    due[count] = static_cast<uint32_t>(k);
    count += !(spent < c.slack[k]);
  }
  for (size_t j = 0; j < count; ++j) {
    Member& m = c.members[due[j]];
    Frustum::Local p = f.local(m.center);
    bool seen = f.sees(p, m.radius);
    // The answer holds until a plane could cross the sphere's edge, less the rounding of either.
    // A place that is not finite has no room: asked every time.
    float out = f.reach(p).out;
    c.slack[due[j]] = out == -INFINITY
                          ? -INFINITY
                          : static_cast<float>(base) + (seen ? m.radius - out : out - m.radius) - kPad;
    if (seen == m.seen) continue;
    m.seen = seen;
    see(m.slot, seen);
  }
  float least = INFINITY;
  for (float v : c.slack) least = std::min(least, v);
  wake_.margin[i] = least;
}

void VisibilitySystem::travelTo(const Frustum* f) {
  const Frustum& a = lastView_;
  bool sameShape = f && hadView_ && a.nearClip == f->nearClip && a.farClip == f->farClip &&
                   a.ortho == f->ortho && a.halfW == f->halfW && a.halfH == f->halfH && a.cosV == f->cosV &&
                   a.sinV == f->sinV && a.cosH == f->cosH && a.sinH == f->sinH;
  if (!sameShape) {
    // Another camera, or another kind of view: no answer carries over.
    for (size_t i = 0; i < bounds_.size(); ++i) {
      wake_.margin[i] = -1;
      bounds_[i].based = false;
    }
    return;
  }
  travel_.moved += (f->eye - a.eye).length();
  // The turn's chord, from the axes' swings: no cancellation for the small turns of most frames.
  travel_.turned += std::sqrt(0.5 * ((f->right - a.right).lengthSq() + (f->up - a.up).lengthSq() +
                                     (f->forward - a.forward).lengthSq()));
}

Camera* VisibilitySystem::drawingCamera() {
  catchUp();
  Camera* best = nullptr;
  for (const Ref<Camera>& ref : cameras_) {
    Camera* cam = ref.get();
    if (!cam || cam->destroyed()) continue;  // removed since the lists were made
    const GameObject& o = cam->object();
    if (!o.activeInHierarchy() || o.removalPending() || !cam->enabled()) continue;
    if (!best || cam->depth > best->depth) best = cam;
  }
  return best;
}

void VisibilitySystem::lateStep() {
  changed_.clear();
  Camera* cam = drawingCamera();
  placeFresh();
  Frustum frustum;
  if (cam) frustum = frustumOf(*cam, angles_);
  const Frustum* f = cam ? &frustum : nullptr;
  bool sameView = hadView_ == (f != nullptr) && (!f || frustum == lastView_);
  if (!sameView) travelTo(f);
  hadView_ = f != nullptr;
  lastView_ = frustum;
  testMoving(f);
  testCells(f, sameView);
  // Told after the walk, in scene order: handlers may show, hide, move or make objects (and so
  // remake the lists).
  std::sort(changed_.begin(), changed_.end(),
            [&](uint32_t a, uint32_t b) { return entries_[a].order < entries_[b].order; });
  told_.clear();
  for (uint32_t s : changed_) told_.push_back(entries_[s].renderer);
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
