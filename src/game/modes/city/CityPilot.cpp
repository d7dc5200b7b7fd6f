/*
 * Drives a car along a list of points, one physics step at a time. fixedUpdate first moves `point`
 * past what has been reached, then steers for the spot that ahead picks and sets the pedals for
 * the speed that allowed permits. Both helpers start from `point`, so it must be up to date before
 * they run. begin resets `point` and `laps`, while engage alone carries on from the point last
 * held.
 */
#include "game/modes/city/CityPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "game/modes/city/CityRoutes.h"
#include "vehicle/CarController.h"
#include "vehicle/brain/Pedals.h"

namespace zv::game {

namespace {
// m/s.
constexpr driver::PedalTuning kPedals{
    .above = 0.8f, .throttleAt = 0.3f, .throttleGain = 0.5f, .brakeSpan = 2.5f};
constexpr float kReach = 4;         // m from a point where it counts as passed
constexpr float kHorizon = 160;     // m of way ahead it reads for corners
constexpr float kCornerRadius = 9;  // m, the radius it makes a right-angle turn with

float flat(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Heading change at point i of the way, radians.
float turnAt(const std::vector<Vec3>& w, size_t i) {
  if (i == 0 || i + 1 >= w.size()) return 0;
  Vec3 a = w[i] - w[i - 1], b = w[i + 1] - w[i];
  const float la = std::hypot(a.x, a.z), lb = std::hypot(b.x, b.z);
  // Repeated points make a leg without length, which would divide by zero below.
  if (la < 1e-3f || lb < 1e-3f) return 0;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  return std::acos(std::clamp((a.x * b.x + a.z * b.z) / (la * lb), -1.0f, 1.0f));
}
}  // namespace

void CityPilot::describe(ClassBuilder<CityPilot>& b) {
  b.field("route", &CityPilot::route);
  b.field("loop", &CityPilot::loop);
  b.field("on", &CityPilot::on);
  b.field("topSpeed", &CityPilot::topSpeed).min(1);
  b.field("cornerGrip", &CityPilot::cornerGrip).min(0.1);
  b.field("braking", &CityPilot::braking).min(0.1);
  b.field("steerGain", &CityPilot::steerGain).min(0);
  b.readOnly("point", [](const CityPilot& p) { return p.point; });
  b.readOnly("finished", [](const CityPilot& p) { return p.finished; });
  b.readOnly("laps", [](const CityPilot& p) { return p.laps; });
  b.readOnly("position", [](const CityPilot& p) { return p.object().position(); });
  b.op("engage", &CityPilot::engage);
  b.op("release", &CityPilot::release);
  b.op("begin", &CityPilot::begin);
}

void CityPilot::engage() {
  on = true;
  finished = false;
}

void CityPilot::begin() {
  const auto& way = city::route(route);
  auto* car = object().getComponent<CarController>();
  if (way.size() < 2 || !car) return;
  Vec3 dir = way[1] - way[0];
  engine().teleport(object(), way[0] + Vec3{0, 0.3f, 0}, Quat::yaw(std::atan2(dir.x, dir.z) * kRadToDeg));
  // The car would otherwise carry the motion it had before the move into the new run.
  if (RigidBody* body = car->rigidBody()) {
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  // The car already stands on point 0, so the first target is the next one.
  point = 1;
  laps = 0;
  engage();
}

void CityPilot::release() {
  on = false;
  if (auto* car = object().getComponent<CarController>()) car->holdDriverInput(std::nullopt);
}

// Walks the legs from the car until `distance` is used up: with 10 m to go and the next point 4 m
// off, the result lies 6 m into the following leg. Without a loop, it ends at the last point.
Vec3 CityPilot::ahead(const std::vector<Vec3>& way, float distance) const {
  Vec3 from = object().position();
  size_t i = static_cast<size_t>(point);
  while (i < way.size()) {
    const float d = flat(from, way[i]);
    if (d >= distance) {
      Vec3 dir = way[i] - from;
      return from + dir * (distance / d);
    }
    distance -= d;
    from = way[i];
    ++i;
    if (i == way.size() && loop) i = 0;
    // Ends the walk after one full lap when the loop is shorter than the distance asked for.
    if (i == static_cast<size_t>(point)) break;
  }
  return way.back();
}

float CityPilot::allowed(const std::vector<Vec3>& way) const {
  float best = topSpeed / kKmh;
  float d = flat(object().position(), way[static_cast<size_t>(point)]);
  for (size_t i = static_cast<size_t>(point); i < way.size() && d < kHorizon; ++i) {
    const float turn = turnAt(way, i);
    if (turn > 0.2f) {
      const float radius = kCornerRadius * (kPi * 0.5f) / turn;
      const float corner = std::sqrt(cornerGrip * radius);
      best = std::min(best, std::sqrt(corner * corner + 2 * braking * d));
    }
    if (i + 1 < way.size()) d += flat(way[i], way[i + 1]);
  }
  if (!loop) {
    // Come to a stop at the end of the way.
    float left = flat(object().position(), way[static_cast<size_t>(point)]);
    for (size_t i = static_cast<size_t>(point); i + 1 < way.size(); ++i) left += flat(way[i], way[i + 1]);
    best = std::min(best, std::sqrt(2 * braking * left));
  }
  return best;
}

void CityPilot::fixedUpdate() {
  if (!on) return;
  auto* car = object().getComponent<CarController>();
  const auto& way = city::route(route);
  if (!car || way.empty()) return;
  const float dt = engine().time().fixedDt();
  // Passed the point when near it or beside it (the way's next leg is closer ahead).
  while (!finished) {
    const size_t i = static_cast<size_t>(point);
    const bool near = flat(object().position(), way[i]) < kReach;
    // Catches a point driven past too wide for kReach; the 12 m bound keeps a distant point from
    // being skipped on direction alone.
    const bool past = i + 1 < way.size() && dot(way[i] - object().position(), way[i + 1] - way[i]) < 0 &&
                      flat(object().position(), way[i]) < 12;
    if (!near && !past) break;
    ++point;
    if (static_cast<size_t>(point) >= way.size()) {
      if (loop) {
        point = 0;
        ++laps;
      } else {
        // Keeps the index valid, as the helpers read way[point] unchecked.
        point = static_cast<int>(way.size()) - 1;
        finished = true;
      }
    }
  }
  DriveInput in;
  if (finished) {
    in.brake = 1;
    car->holdDriverInput(in);
    return;
  }
  const float speed = car->speed() / kKmh;
  if (reverse_ > 0) {
    reverse_ -= dt;
    // Braking on from a standstill is what backs the car out, for the 1.5 s set below.
    in.brake = 1;
    car->holdDriverInput(in);
    return;
  }
  const Vec3 aim = ahead(way, 5 + 0.35f * speed);
  Vec3 to = aim - object().position();
  const float angle = std::atan2(dot(to, object().right()), dot(to, object().forward()));
  // At the default gain, full lock is reached at about 0.45 rad (26°) off the aim.
  in.steer = std::clamp(angle * steerGain, -1.0f, 1.0f);
  const float wanted = allowed(way);
  driver::pedalsFor(speed, wanted, kPedals, in);
  // Stuck means more than half throttle below 2 km/h for over 2 s without a break; one step
  // outside that restarts the count.
  if (in.throttle > 0.5f && car->speed() < 2) {
    stuckFor_ += dt;
    if (stuckFor_ > 2) {
      stuckFor_ = 0;
      reverse_ = 1.5f;
    }
  } else {
    stuckFor_ = 0;
  }
  car->holdDriverInput(in);
}

}  // namespace zv::game
