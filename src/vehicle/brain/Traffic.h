#pragma once
// Keeping clear of other cars: a driver asks which car is in its way ahead, and how far ahead and to
// which side, so it can pass it or hold back instead of running into it. The list of cars is refreshed now
// and then (cars come and go with their objects, so they are held by handle and a removed one is skipped).
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zv {
class CarController;
class GameObject;
class World;
}  // namespace zv

namespace zv::driver {

struct Blocker {
  float gap = 0;      // m from our nose to its centre, along our heading (negative while beside it)
  float lateral = 0;  // m its centre lies to the right of our heading
  float speed = 0;    // m/s it moves along our heading
  Vec3 position;      // its centre, on the ground
};

class TrafficWatch {
 public:
  // The nearest car up to `range` m ahead (or still beside us) whose centre lies within
  // `halfWidth` m of our heading's line and that is slower than us (with `standing`, or standing
  // while we stand too, as on a start grid); `ignore` (a target that is meant to be hit) and its
  // children never count, and with `only` set no other car does.
  std::optional<Blocker> ahead(World& world, const CarController& self, float range, float halfWidth,
                               const GameObject* ignore, const GameObject* only = nullptr,
                               bool standing = false);

 private:
  void refresh(World& world);
  std::vector<Ref<CarController>> cars_;
  int sinceRefresh_ = 1 << 20;  // calls since the list was made
};

// The most a driver behind a blocker may go (m/s, infinite once it has swung out beside it): enough
// to stop `followGap` m behind it at `braking` m/s², and within that gap no faster than the blocker,
// so it never noses into a car standing or crawling ahead.
float holdBackSpeed(const Blocker& b, float braking, float followGap);

// The point to steer for to pass a blocker: on a line `clearance` m (centre to centre) to its side
// away from our line, so the way past it is the shorter swerve.
Vec3 passBy(const GameObject& self, const Blocker& b, float clearance);

}  // namespace zv::driver
