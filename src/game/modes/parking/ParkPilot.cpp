/*
 * Follows a traced route leg by leg with a small state machine run in fixed steps: drive, stop and
 * stand, then the next leg or arrival. `start` measures the car, and `go` needs those measures
 * before it traces the route and resets the state. In each driving step `remaining` must come
 * first, because it moves `nearest_`, from which both the speed choice and `steerFor` work. Every
 * path that acts on the car ends in one held driver input.
 */
#include "game/modes/parking/ParkPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/parking/ParkLevels.h"
#include "game/modes/parking/ParkRewards.h"
#include "game/progress/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"
#include "vehicle/WheelCollider.h"
#include "vehicle/brain/DrivePlanner.h"

namespace zv::game {

namespace {

constexpr float kArrived = 0.02f;    // m of way left that counts as there
constexpr float kStill = 0.05f;      // m/s that counts as standing
constexpr float kTurnPause = 0.4f;   // s stood before driving off the other way
constexpr size_t kSearchAhead = 40;  // points of way searched for the nearest (4 m)

using driver::flat;
using driver::headingOf;

}  // namespace

void ParkPilot::start() {
  car_ = object().getComponent<CarController>();
  if (!car_) return;
  // The wheel sits behind the centre, at negative z, so the sign is turned: rear z -1.4 and front
  // z 1.3 give a rear axle distance of 1.4 and a wheelbase of 2.7. The rear must be read first, as
  // the wheelbase adds it.
  if (car_->rearLeftWheel) rearAxle_ = -car_->rearLeftWheel->object().localPosition().z;
  if (car_->frontLeftWheel) wheelbase_ = car_->frontLeftWheel->object().localPosition().z + rearAxle_;
}

void ParkPilot::go() {
  const int level = engine().store().readInt(keys::kPrklevels);
  // Levels count from 1 and the table from 0, so the range check has to precede the lookup. A
  // wheelbase of 0, left when the wheels were not found, is refused too, since the steering
  // depends on it.
  if (!car_ || level < 1 || level > keys::kParkLevelCount || wheelbase_ <= 0) {
    engine().log().write("error", "the level-check driver has no car or level");
    return;
  }
  const ParkLevel& row = parkLevels()[static_cast<size_t>(level - 1)];
  route_ = traceRoute(row.route, row.start, kParkCar);
  // `ways_` runs parallel to `route_.legs`, so `leg` indexes both; the two must be rebuilt
  // together.
  ways_.clear();
  for (const RouteLeg& l : route_.legs) {
    driver::DrivePath way;
    for (const RoutePoint& p : l.points) way.add(flat(p.rear));
    ways_.push_back(std::move(way));
  }
  leg = 0;
  nearest_ = 0;
  stopping_ = false;
  arrived = false;
  driving = !route_.legs.empty();
}

// Sets nothing but the handbrake, leaving the other inputs at their defaults. Needs `car_`, which
// `fixedUpdate` checks first.
void ParkPilot::hold(float handbrake) {
  DriveInput in;
  in.handbrake = handbrake;
  car_->holdDriverInput(in);
}

float ParkPilot::remaining(const RouteLeg& l, Vec3 rear) {
  const driver::DrivePath& way = ways_[static_cast<size_t>(leg)];
  // The search starts from the last nearest point, which keeps the match from jumping to a distant
  // part of the way.
  nearest_ = way.nearest(rear, nearest_, kSearchAhead, 1e30f);
  offPath = std::sqrt((way.point(nearest_) - rear).lengthSq());
  // Past the nearest point by its projection onto the way's direction there.
  const Vec3 dir = headingOf(l.points[nearest_].yaw) * static_cast<float>(l.dir);
  // The projection gives a result finer than the point spacing: on a 10 m way with the nearest
  // point at 9.9 m and the axle 0.08 m beyond it, 0.02 m is left. Past the last point it goes
  // negative, which a stop beyond the way's end relies on.
  return way.length() - way.distanceAt(nearest_) - dot(rear - way.point(nearest_), dir);
}

float ParkPilot::steerFor(const RouteLeg& l, Vec3 rear, float yaw, float speed) {
  const driver::DrivePath& way = ways_[static_cast<size_t>(leg)];
  const float wantAt = way.distanceAt(nearest_) + (l.dir > 0 ? lookahead : reverseLookahead);
  Vec3 target;
  // With 10 m of way, the nearest point at 9 m and 2 m of look-ahead, the target lies 1 m beyond
  // the end, or 1 m behind it on a reverse leg.
  if (wantAt >= way.length()) {
    // Past the end the way runs on straight, so the car comes into the stop square.
    const RoutePoint& end = l.points.back();
    target = flat(end.rear) + headingOf(end.yaw) * (static_cast<float>(l.dir) * (wantAt - way.length()));
  } else {
    target = way.point(way.indexReaching(nearest_, wantAt));
  }
  const Vec3 motion = headingOf(yaw) * static_cast<float>(l.dir);
  const float lock = driver::pursuitLock(rear, motion, target, wheelbase_, l.dir);
  const float maxLock = car_->settings.steering.maxAngleAt(speed * kKmh);
  // Turns an angle into a share of the lock available at this speed: 15° of 30° gives 0.5. The
  // floor of 1 avoids dividing by zero.
  return std::clamp(lock / std::max(1.0f, maxLock), -1.0f, 1.0f);
}

// `speed` must be positive along the leg, also in reverse. For a wanted 1.6 m/s, 1.5 gives
// throttle 0.37 and 2.0 gives handbrake 0.2; between 1.6 and 1.75 the car coasts, so the two do
// not alternate around the target.
ParkPilot::Pace ParkPilot::pace(float wanted, float speed) const {
  Pace p;
  if (speed < wanted) p.throttle = std::clamp(0.25f + 1.2f * (wanted - speed), 0.0f, 1.0f);
  if (speed > wanted + 0.15f) p.handbrake = std::clamp(0.5f * (speed - wanted), 0.0f, 1.0f);
  return p;
}

void ParkPilot::fixedUpdate() {
  if (!driving || !car_) return;
  const float dt = engine().time().dt();
  const float speed = car_->forwardSpeed();  // m/s, negative backwards
  if (arrived) {
    hold(1);
    return;
  }
  const RouteLeg& l = route_.legs[static_cast<size_t>(leg)];
  const bool last = static_cast<size_t>(leg) + 1 == route_.legs.size();
  if (stopping_) {
    hold(1);
    // Any movement restarts the count, so only unbroken standing ends the stop.
    standing_ = std::abs(speed) < kStill ? standing_ + dt : 0;
    if (standing_ < (l.stage ? stageHold : kTurnPause)) return;
    if (last) {
      arrived = true;
      return;
    }
    // The next leg has its own points, so the search index must return to 0 with it.
    ++leg;
    nearest_ = 0;
    stopping_ = false;
    return;
  }
  const Vec3 heading = flat(object().forward()).normalized();
  const float yaw = std::atan2(heading.x, heading.z) * kRadToDeg;
  const Vec3 rear = flat(object().position()) - heading * rearAxle_;
  float left = remaining(l, rear);
  // Stages and the slot are reached by the car's centre, which sits further from the rear axle on a
  // longer car than on the one the way was traced for.
  if (l.stage || last) left += static_cast<float>(l.dir) * (kParkCar.rearAxle - rearAxle_);
  if (left <= kArrived) {
    stopping_ = true;
    standing_ = 0;
    hold(1);
    return;
  }
  // Looking 25 points on slows the car before the turn begins; the index is capped at the leg's
  // last point.
  const size_t ahead = std::min(l.points.size() - 1, nearest_ + 25);
  const bool turning = std::abs(l.points[ahead].yaw - l.points[nearest_].yaw) > 1.0f;
  const float pace0 = l.dir < 0 ? reverseSpeed : turning ? turnSpeed : cruiseSpeed;
  // Slows in line with the way left: from 1.6 m/s braking begins at 1.5 m, and 1 m allows 1.15
  // m/s. The constant 0.25 keeps the car creeping until it counts as there.
  const float wanted = std::min(pace0, 0.25f + 0.9f * left);
  const Pace p = pace(wanted, speed * static_cast<float>(l.dir));
  DriveInput in;
  // The automatic gearbox backs up on the brake pedal and goes forward on the throttle.
  (l.dir > 0 ? in.throttle : in.brake) = p.throttle;
  in.handbrake = p.handbrake;
  in.steer = steerFor(l, rear, yaw, std::abs(speed));
  car_->holdDriverInput(in);
}

void ParkPilot::describe(ClassBuilder<ParkPilot>& b) {
  b.field("cruiseSpeed", &ParkPilot::cruiseSpeed).min(0.1);
  b.field("turnSpeed", &ParkPilot::turnSpeed).min(0.1);
  b.field("reverseSpeed", &ParkPilot::reverseSpeed).min(0.1);
  // A look-ahead of 0 would put the steering target at the axle itself, hence the lower limit.
  b.field("lookahead", &ParkPilot::lookahead).min(0.3);
  b.field("reverseLookahead", &ParkPilot::reverseLookahead).min(0.3);
  b.field("stageHold", &ParkPilot::stageHold).min(0);
  b.readOnly("driving", [](const ParkPilot& p) { return p.driving; });
  b.readOnly("arrived", [](const ParkPilot& p) { return p.arrived; });
  b.readOnly("leg", [](const ParkPilot& p) { return p.leg; });
  b.readOnly("offPath", [](const ParkPilot& p) { return p.offPath; });
  b.op("go", &ParkPilot::go);
}

}  // namespace zv::game
