// Contact and trigger events: touching pairs are gathered after every substep, compared with the last
// fixed step's, and turned into events delivered in the fixed step's order (contacts, enters, stays,
// exits). Nothing here allocates once the pair lists have grown to the scene's size.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/RigidBody.h"

namespace zv {

namespace {
// A new touch needs real contact; once touching, a pair stays touching while Bullet keeps any point
// (within its breaking distance), so a resting contact that jitters does not begin again and again.
constexpr float kTouchDistance = 0.001f;  // m

// The smaller id goes in the upper half, so ids 7 and 3 give the same key in either order.
uint64_t pairKey(uint32_t a, uint32_t b) {
  return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

GameObject* otherObject(const PhysicsProxy& p, Collider* c) {
  return c ? &c->object() : p.object;
}
}  // namespace

// Appends to `current` without looking for duplicates: a pair touching through four substeps is
// listed four times until makeEvents thins it out.
void PhysicsImpl::collectPairs() {
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int points = m->getNumContacts();
    // Bullet can keep a manifold for a pair that is merely close, with no contact points in it.
    if (points == 0) continue;
    auto* p0 = static_cast<PhysicsProxy*>(m->getBody0()->getUserPointer());
    auto* p1 = static_cast<PhysicsProxy*>(m->getBody1()->getUserPointer());
    if (!p0 || !p1 || (!p0->body && !p1->body)) continue;
    uint64_t key = pairKey(p0->id, p1->id);
    // The deepest point, the one with the smallest distance (negative when overlapping), stands
    // for the whole contact, while the impulse is summed over all points.
    int deepest = 0;
    float impulse = 0;
    for (int k = 0; k < points; ++k) {
      if (m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = k;
      impulse += m->getContactPoint(k).getAppliedImpulse();
    }
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    // A gap of 0.005 m counts only if the pair already touched in the last fixed step. The binary
    // search needs `previous` sorted by key, as makeEvents leaves it.
    if (pt.getDistance() > kTouchDistance) {
      auto it = std::lower_bound(previous.begin(), previous.end(), key,
                                 [](const PairState& s, uint64_t k) { return s.key < k; });
      if (it == previous.end() || it->key != key) continue;
    }
    PairState s;
    s.key = key;
    s.seq = seq++;
    s.trigger = p0->trigger || p1->trigger;
    // A body's proxy has no collider of its own, so the contact's child index picks one; an index
    // outside the list falls back to the first child.
    auto child = [](PhysicsProxy* p, int index) -> Collider* {
      if (p->collider) return p->collider;
      BodyState* st = p->body ? PhysicsImpl::stateOf(*p->body) : nullptr;
      if (st && index >= 0 && static_cast<size_t>(index) < st->children.size()) return st->children[index];
      return st && !st->children.empty() ? st->children.front() : nullptr;
    };
    Collider* c0 = child(p0, pt.m_index0);
    Collider* c1 = child(p1, pt.m_index1);
    Contact c;
    c.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    c.normal = fromBt(pt.m_normalWorldOnB);  // from body 1 towards body 0
    c.impulse = impulse;
    // Anything that is not a rigid body counts as standing still.
    auto velocityAt = [&](const btCollisionObject* o) {
      const btRigidBody* rb = btRigidBody::upcast(o);
      return rb ? rb->getVelocityInLocalPoint(toBt(c.point) - rb->getCenterOfMassPosition())
                : btVector3(0, 0, 0);
    };
    c.relativeVelocity = fromBt(velocityAt(m->getBody0()) - velocityAt(m->getBody1()));
    // Side a is the one with the lower id, whichever way round Bullet reports the pair. Swapping
    // sides turns the normal and the relative velocity about.
    if (p0->id < p1->id) {
      s.a = p0, s.b = p1, s.colliderA = c0, s.colliderB = c1;
    } else {
      s.a = p1, s.b = p0, s.colliderA = c1, s.colliderB = c0;
      c.normal = -c.normal;
      c.relativeVelocity = -c.relativeVelocity;
    }
    s.contactA = c;
    current.push_back(s);
  }
}

void PhysicsImpl::makeEvents() {
  // Sorting by key and then by order seen lets the unique step keep the first sighting, the one
  // with the velocities of the earliest substep. The lookups below depend on the key order too.
  std::sort(current.begin(), current.end(), [](const PairState& x, const PairState& y) {
    return x.key != y.key ? x.key < y.key : x.seq < y.seq;
  });
  current.erase(std::unique(current.begin(), current.end(),
                            [](const PairState& x, const PairState& y) { return x.key == y.key; }),
                current.end());
  events.clear();
  auto push = [&](Event::Kind kind, const PairState& s, bool sideA) {
    PhysicsProxy* self = sideA ? s.a : s.b;
    PhysicsProxy* other = sideA ? s.b : s.a;
    Collider* selfC = sideA ? s.colliderA : s.colliderB;
    Collider* otherC = sideA ? s.colliderB : s.colliderA;
    Contact c = s.contactA;
    if (!sideA) {
      c.normal = -c.normal;
      c.relativeVelocity = -c.relativeVelocity;
    }
    c.other = otherObject(*other, otherC);
    GameObject* first = selfC ? &selfC->object() : self->object;
    events.push_back({kind, first, c.other, c});
    GameObject* bodyObject = self->body ? &self->body->object() : nullptr;
    // A collider on a child object also reports to the object that holds the body; the test avoids
    // telling one object twice.
    if (bodyObject && bodyObject != first) events.push_back({kind, bodyObject, c.other, c});
  };
  auto both = [&](Event::Kind kind, const PairState& s) {
    push(kind, s, true);
    push(kind, s, false);
  };
  auto inList = [](const std::vector<PairState>& list, uint64_t key) {
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const PairState& s, uint64_t k) { return s.key < k; });
    return it != list.end() && it->key == key;
  };
  // Solid pairs get an event only when the touch begins; just triggers have stays and exits.
  for (auto& s : current)
    if (!s.trigger && !inList(previous, s.key)) both(Event::Kind::Contact, s);
  for (auto& s : current)
    if (s.trigger && !inList(previous, s.key)) both(Event::Kind::Enter, s);
  for (auto& s : current)
    if (s.trigger && inList(previous, s.key)) both(Event::Kind::Stay, s);
  // Exits are built from last step's records, so their pointers must still be good; forget takes
  // out the pairs of a proxy or collider that is going away.
  for (auto& s : previous)
    if (s.trigger && !inList(current, s.key)) both(Event::Kind::Exit, s);
  // Swapping keeps the memory of both lists for the next step.
  std::swap(previous, current);
  current.clear();
  seq = 0;
}

void PhysicsImpl::deliver() {
  // Handlers may hide objects or switch colliders off; objects are only freed at the end of the frame,
  // so the pointers stay good, and whatever is no longer active is skipped.
  for (size_t i = 0; i < events.size(); ++i) {
    // A copy, so the event stays whole whatever a handler does to the list.
    Event e = events[i];
    if (!e.receiver->activeInHierarchy()) continue;
    const auto& comps = e.receiver->components();
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      // Tested just before each call, since a handler earlier in this loop may have switched this
      // component off.
      if (!c->isActiveAndEnabled()) continue;
      switch (e.kind) {
        case Event::Kind::Contact:
          c->onCollisionEnter(e.contact);
          break;
        case Event::Kind::Enter:
          c->onTriggerEnter(*e.other);
          break;
        case Event::Kind::Stay:
          c->onTriggerStay(*e.other);
          break;
        case Event::Kind::Exit:
          c->onTriggerExit(*e.other);
          break;
      }
    }
  }
  events.clear();
}

// Pairs dropped here get no exit event. The null test matters: without it a null collider would
// match pairs that have none on one side. remove_if keeps the order, so `previous` stays sorted.
void PhysicsImpl::forget(const PhysicsProxy* proxy, const Collider* collider) {
  auto gone = [&](const PairState& s) {
    return s.a == proxy || s.b == proxy || (collider && (s.colliderA == collider || s.colliderB == collider));
  };
  previous.erase(std::remove_if(previous.begin(), previous.end(), gone), previous.end());
  current.erase(std::remove_if(current.begin(), current.end(), gone), current.end());
}

}  // namespace zv
