#include "vehicle/RouteDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"
#include "vehicle/brain/DrivePlanner.h"
#include "vehicle/brain/Pedals.h"

namespace zv {

namespace {
// km/h.
constexpr driver::PedalTuning kPedals{.below = 5, .above = 5, .brakeSpan = 30, .cruise = 0.3f};
constexpr float kPassedReach = 4;       // reach radii: beyond this a marker is not "driven past"
constexpr float kPassClearance = 3.2f;  // m beside a car it passes
constexpr float kFollowGap = 6;         // m it keeps behind a car it cannot pass yet
}  // namespace

void RouteDriver::describe(ClassBuilder<RouteDriver>& b) {
  b.field("markers", &RouteDriver::markers);
  b.field("route", &RouteDriver::route);
  b.field("loop", &RouteDriver::loop);
  b.field("reachRadius", &RouteDriver::reachRadius).min(0.1);
  b.field("maxSpeed", &RouteDriver::maxSpeed).min(0);
  b.field("cornerSpeed", &RouteDriver::cornerSpeed).min(0);
  b.field("brakeDistance", &RouteDriver::brakeDistance).min(0);
  b.field("steerGain", &RouteDriver::steerGain).min(0);
  b.field("lookAhead", &RouteDriver::lookAhead).min(0);
  b.field("lookAheadPerSpeed", &RouteDriver::lookAheadPerSpeed).min(0);
  b.field("cornerGrip", &RouteDriver::cornerGrip).min(0.1);
  b.field("braking", &RouteDriver::braking).min(0.1);
  b.field("reverseWhenStuck", &RouteDriver::reverseWhenStuck);
  b.field("avoidCars", &RouteDriver::avoidCars);
  b.field("avoidCar", &RouteDriver::avoidCar);
  b.field("currentMarker", &RouteDriver::currentMarker).min(0);
  b.field("laps", &RouteDriver::laps);
  b.field("finished", &RouteDriver::finished);
  b.readOnly("stuck", [](const RouteDriver& r) { return r.stuck(); });
}

int RouteDriver::count() const {
  if (!markers.empty()) return static_cast<int>(markers.size());
  return route ? static_cast<int>(route->children().size()) : 0;
}

GameObject* RouteDriver::marker(int i) const {
  int n = count();
  if (n == 0) return nullptr;
  i = ((i % n) + n) % n;
  if (!markers.empty()) return markers[static_cast<size_t>(i)].get();
  return route->children()[static_cast<size_t>(i)];
}

void RouteDriver::start() {
  car_ = object().getComponent<CarController>();
  if (!car_) engine().log().write("error", "RouteDriver on \"" + object().path() + "\" has no CarController");
}

void RouteDriver::rebuildPath() {
  // Game code may move the markers, so the path is checked every step; it is made again only when a
  // marker moved (its world transform was worked out anew), came or went, or the loop flag changed.
  const int n = count();
  // Markers in order, without marker()'s wrap-around (every step, for every car).
  auto at = [&](int i) -> GameObject* {
    return !markers.empty() ? markers[static_cast<size_t>(i)].get()
                            : route->children()[static_cast<size_t>(i)];
  };
  bool same = pathLoop_ == loop && static_cast<int>(pathFrom_.size()) == n;
  for (int i = 0; same && i < n; ++i) {
    const GameObject* m = at(i);
    same = pathFrom_[static_cast<size_t>(i)] == std::pair{m, m ? m->worldVersion() : 0u};
  }
  if (same) return;
  pathLoop_ = loop;
  pathFrom_.clear();
  path_.clear();
  path_.setLoop(loop);
  for (int i = 0; i < n; ++i) {
    GameObject* m = at(i);
    pathFrom_.emplace_back(m, m ? m->worldVersion() : 0u);
    if (m) path_.add(driver::flat(m->position()));
  }
}

bool RouteDriver::passed(Vec3 pos) const {
  const int n = static_cast<int>(path_.size());
  if (n < 2 || currentMarker >= n) return false;
  const size_t i = static_cast<size_t>(currentMarker);
  if (!loop && currentMarker == n - 1) return false;  // the last marker is reached, not passed
  const Vec3 at = path_.point(i);
  const Vec3 next = path_.point(path_.step(i, 1));
  const Vec3 prev = path_.point(i > 0 ? i - 1 : (loop ? path_.size() - 1 : i));
  // Across the corner's bisector: a car cutting inside a bend passes its marker at the apex.
  Vec3 in = (at - prev), out = (next - at);
  in = in.lengthSq() > 1e-6f ? in.normalized() : out.normalized();
  out = out.lengthSq() > 1e-6f ? out.normalized() : in;
  Vec3 across = in + out;
  if (across.lengthSq() < 1e-6f) across = out;
  const Vec3 rel = driver::flat(pos) - at;
  return dot(rel, across) > 0 && rel.length() < kPassedReach * std::max(reachRadius, 6.0f);
}

float RouteDriver::markerCornerSpeed(int i) const {
  const int n = static_cast<int>(path_.size());
  if (!loop && (i <= 0 || i >= n - 1)) return maxSpeed;
  const size_t k = static_cast<size_t>(i);
  Vec3 a = path_.point(k) - path_.point(k > 0 ? k - 1 : path_.size() - 1);
  Vec3 b = path_.point(path_.step(k, 1)) - path_.point(k);
  if (a.lengthSq() < 1e-6f || b.lengthSq() < 1e-6f) return maxSpeed;
  float turn = std::acos(std::clamp(dot(a.normalized(), b.normalized()), -1.0f, 1.0f)) * kRadToDeg;
  return turn <= 90 ? maxSpeed + (cornerSpeed - maxSpeed) * (turn / 90) : cornerSpeed * 90 / turn;
}

float RouteDriver::plannedSpeed(Vec3 pos, float speedMs) const {
  // Each coming marker's corner, braked for in time: at least brakeDistance ahead, and as far as
  // braking from this speed takes.
  const float horizon = std::max(brakeDistance, speedMs * speedMs / (2 * braking) + 10);
  float wanted = maxSpeed;
  const int n = static_cast<int>(path_.size());
  float ahead = driver::flatDistance(pos, path_.point(static_cast<size_t>(currentMarker)));
  for (int k = 0; k < n && ahead <= horizon; ++k) {
    const int i = currentMarker + k;
    if (!loop && i >= n) break;
    const float corner = markerCornerSpeed(i % n) / kKmh;
    wanted = std::min(wanted, driver::speedToBrakeTo(corner, braking, ahead - reachRadius) * kKmh);
    const size_t at = static_cast<size_t>(i % n);
    ahead += driver::flatDistance(path_.point(at), path_.point(path_.step(at, 1)));
  }
  return wanted;
}

Vec3 RouteDriver::aimPoint(Vec3 pos, float reach) const {
  const size_t cur = static_cast<size_t>(currentMarker);
  const Vec3 here = driver::flat(pos), next = path_.point(cur);
  // An open chain's way starts at the car (and ends on its last marker: past it the way holds).
  if (!loop && cur == 0) {
    const float d = distance(here, next);
    return reach < d ? lerp(here, next, reach / d) : path_.pointAt(reach - d);
  }
  // Measured from the car's place on the stretch into the marker it drives to.
  const size_t before = cur > 0 ? cur - 1 : path_.size() - 1;
  const Vec3 prev = path_.point(before), seg = next - prev;
  const float length = seg.length();
  const float onSeg = length > 1e-3f ? std::clamp(dot(here - prev, seg / length), 0.0f, length) : 0;
  return path_.pointAt(path_.distanceAt(before) + onSeg + reach);
}

void RouteDriver::fixedUpdate() {
  if (!car_) return;
  DriveInput in;
  rebuildPath();
  int n = static_cast<int>(path_.size());
  if (n == 0 || finished || count() != n) {
    in.brake = car_->speed() > 1 ? 1.0f : 0.0f;
    car_->setDriverInput(in);
    return;
  }
  currentMarker = std::clamp(currentMarker, 0, n - 1);
  Vec3 pos = object().position();
  Vec3 next = path_.point(static_cast<size_t>(currentMarker));
  if (driver::flatDistance(pos, next) < reachRadius || passed(pos)) {
    if (++currentMarker >= n) {
      if (loop) {
        currentMarker = 0;
        ++laps;
      } else {
        finished = true;
        return;
      }
    }
    next = path_.point(static_cast<size_t>(currentMarker));
  }
  const float speedMs = car_->speed() / kKmh;
  const float dt = engine().time().fixedDt();

  Vec3 aim = aimPoint(pos, lookAhead + lookAheadPerSpeed * speedMs);
  float wanted = plannedSpeed(pos, speedMs);
  if (avoidCars || avoidCar) {
    // The one car it keeps clear of is watched from a standstill on: it may not move off at all.
    const GameObject* only = avoidCars ? nullptr : avoidCar.get();
    if (auto b = traffic_.ahead(world(), *car_, std::max(15.0f, speedMs * 2.0f), kPassClearance, nullptr,
                                only, only != nullptr)) {
      aim = driver::passBy(object(), *b, kPassClearance);
      if (only) {
        // The one car is never crept into: behind it, no faster than it goes until out beside it.
        wanted = std::min(wanted, driver::holdBackSpeed(*b, braking, kFollowGap) * kKmh);
      } else if (b->gap > 0) {
        // Until it is beside the car, no faster than lets it stop behind it.
        float behind = driver::speedToBrakeTo(std::max(0.0f, b->speed), braking, b->gap - kFollowGap);
        wanted = std::min(wanted, behind * kKmh + 10);
      }
    }
  }
  float angle = driver::bearing(object(), aim);
  in.steer = driver::steerFor(angle, steerGain);
  // Not pointing at the way yet: no faster than the corner allows.
  if (std::abs(angle) > 0.5f) wanted = std::min(wanted, std::max(cornerSpeed, 30.0f));
  // The arc from here to the aim point must hold on the tyres.
  wanted = std::min(wanted, driver::arcSpeed(cornerGrip, driver::flatDistance(pos, aim), angle) * kKmh);

  float speed = car_->speed();
  driver::pedalsFor(speed, wanted, kPedals, in);
  if (reverseWhenStuck && stuck_.update(in.throttle > 0.5f, speed, dt)) {
    in = DriveInput{};
    in.brake = 1;  // at a standstill the automatic box backs up on the brake
    in.steer = -driver::steerFor(angle, steerGain);
  }
  car_->setDriverInput(in);
}

}  // namespace zv
