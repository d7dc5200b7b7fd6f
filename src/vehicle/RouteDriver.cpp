#include "vehicle/RouteDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"

namespace zv {

namespace {
constexpr float kCornerGrip = 7;  // m/s², the sideways acceleration it plans a turn with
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
  b.field("currentMarker", &RouteDriver::currentMarker).min(0);
  b.field("laps", &RouteDriver::laps);
  b.field("finished", &RouteDriver::finished);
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

void RouteDriver::fixedUpdate() {
  if (!car_) return;
  DriveInput in;
  int n = count();
  GameObject* next = n > 0 && !finished ? marker(currentMarker) : nullptr;
  if (!next) {
    in.brake = car_->speed() > 1 ? 1.0f : 0.0f;
    car_->setDriverInput(in);
    return;
  }
  Vec3 pos = object().position();
  float dist = driver::flatDistance(pos, next->position());
  if (dist < reachRadius) {
    if (++currentMarker >= n) {
      if (loop) {
        currentMarker = 0;
        ++laps;
      } else {
        finished = true;
        return;
      }
    }
    next = marker(currentMarker);
    if (!next) return;
    dist = driver::flatDistance(pos, next->position());
  }
  float angle = driver::bearing(object(), next->position());
  in.steer = std::clamp(angle * steerGain, -1.0f, 1.0f);

  // The corner at the coming marker: how far the chain turns there.
  float turn = 0;
  if (GameObject* after = (loop || currentMarker + 1 < n) ? marker(currentMarker + 1) : nullptr) {
    Vec3 a = next->position() - pos, b = after->position() - next->position();
    a.y = b.y = 0;
    float cosine = dot(a.normalized(), b.normalized());
    turn = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
  }
  float corner = turn <= 90 ? maxSpeed + (cornerSpeed - maxSpeed) * (turn / 90) : cornerSpeed * 90 / turn;
  float near = brakeDistance > 0 ? std::clamp(dist / brakeDistance, 0.0f, 1.0f) : 0.0f;
  float wanted = corner + (maxSpeed - corner) * near;
  // Not pointing at the marker yet: no faster than the corner allows.
  if (std::abs(angle) > 0.5f) wanted = std::min(wanted, std::max(cornerSpeed, 30.0f));
  // The arc from here to the marker, leaving along the heading, must hold on the tyres; faster than that
  // the car runs wide of the marker and circles it for ever.
  float off = std::sin(std::min(std::abs(angle), kPi / 2));
  if (off > 1e-3f) {
    float radius = dist / (2 * off);                                    // m
    wanted = std::min(wanted, std::sqrt(kCornerGrip * radius) * 3.6f);  // km/h
  }
  float speed = car_->speed();
  if (speed < wanted - 5) {
    in.throttle = 1;
  } else if (speed > wanted + 5) {
    in.brake = std::clamp((speed - wanted) / 30, 0.2f, 1.0f);
  } else {
    in.throttle = 0.3f;
  }
  car_->setDriverInput(in);
}

}  // namespace zv
