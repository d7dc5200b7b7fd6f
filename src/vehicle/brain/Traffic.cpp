#include "vehicle/brain/Traffic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"

namespace zv::driver {

namespace {
constexpr int kRefreshEvery = 50;    // calls (1 s of fixed steps)
constexpr float kHalfLength = 2.2f;  // m, nose to centre of a car
constexpr float kPassLead = 10;      // m ahead the passing line is steered for while beside a car
constexpr float kApproach = 2.8f;    // m/s over the stopping speed while still short of the gap
constexpr float kMoving = 1;         // m/s: slower, a car is standing, in the way of anyone behind
constexpr float kClearBeside =
    2.3f;  // m centre to centre across: a car this far to the side is passed, not hit

bool within(const GameObject* o, const GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}
}  // namespace

void TrafficWatch::refresh(World& world) {
  // Straight over the objects into the kept list: no allocation once the list has its size.
  cars_.clear();
  for (const auto& o : world.objects())
    if (o->getComponent<CarController>()) cars_.push_back(o->getRef<CarController>());
  sinceRefresh_ = 0;
}

std::optional<Blocker> TrafficWatch::ahead(World& world, const CarController& self, float range,
                                           float halfWidth, const GameObject* ignore, const GameObject* only,
                                           bool standing) {
  if (++sinceRefresh_ >= kRefreshEvery) refresh(world);
  const GameObject& me = self.object();
  const Vec3 from = flat(me.position());
  Vec3 line = flat(me.forward());
  const float lineLength = line.length();
  if (lineLength < 1e-3f) return std::nullopt;  // standing on its nose or tail
  line = line / lineLength;
  const Vec3 side = rightOf(line);
  const float ourSpeed = self.rigidBody() ? dot(self.rigidBody()->velocity(), line) : 0.0f;
  std::optional<Blocker> best;
  for (const Ref<CarController>& ref : cars_) {
    const CarController* other = ref.get();
    if (!other || other == &self || !other->object().activeInHierarchy()) continue;
    if (ignore && within(&other->object(), ignore)) continue;
    if (only && !within(&other->object(), only)) continue;
    const Vec3 to = flat(other->object().position()) - from;
    const float along = dot(to, line) - kHalfLength;
    const float lateral = dot(to, side);
    // It stays in the way until it is a car's length behind our nose: cutting back in beside it
    // would push it off.
    if (along < -2 * kHalfLength || along > range || std::abs(lateral) > halfWidth) continue;
    if (best && best->gap <= along) continue;
    const RigidBody* body = other->rigidBody();
    const float speed = body ? dot(body->velocity(), line) : 0.0f;
    // A car that pulls away from us is in nobody's way (nor one beside us that is passing us); one
    // standing may be, even while we stand too: on a start grid the car ahead may be slow off the line.
    if (speed >= ourSpeed && !(standing && speed <= kMoving)) continue;
    best = Blocker{along, lateral, speed, from + to};
  }
  return best;
}

float holdBackSpeed(const Blocker& b, float braking, float followGap) {
  // Swung out beside it: the way past is clear.
  if (std::abs(b.lateral) >= kClearBeside || b.gap <= 0) return std::numeric_limits<float>::infinity();
  const float other = std::max(0.0f, b.speed);
  // Within the gap to keep, no faster than it goes: a car that creeps on into a standing one shoves it.
  if (b.gap <= followGap) return other;
  return speedToBrakeTo(other, braking, b.gap - followGap) + kApproach;
}

Vec3 passBy(const GameObject& self, const Blocker& b, float clearance) {
  Vec3 line = flat(self.forward());
  const float len = line.length();
  if (len < 1e-3f) return b.position;
  line = line / len;
  // A car on our right (or dead ahead) is passed on its left: the point `clearance` m beside its
  // centre, run on ahead of it while we are close, so we go by parallel instead of cutting in.
  const float side = b.lateral >= 0 ? -clearance : clearance;
  return b.position + rightOf(line) * side + line * std::max(0.0f, kPassLead - b.gap);
}

}  // namespace zv::driver
