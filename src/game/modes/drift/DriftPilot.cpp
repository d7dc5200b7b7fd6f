#include "game/modes/drift/DriftPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/drift/DriftCourse.h"
#include "game/modes/drift/KerbLine.h"
#include "game/modes/drift/zonepoint.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverMath.h"
#include "vehicle/brain/DrivePlanner.h"
#include "vehicle/brain/Pedals.h"

namespace zv::game {

namespace {
// m/s.
constexpr driver::PedalTuning kPedals{
    .below = 0.5f, .above = 1, .throttleAt = 0, .throttleGain = 0.25f, .minThrottle = 0.35f, .brakeSpan = 3};
constexpr float kBrakeHorizon = 90;  // m of road ahead it reads for corners
constexpr float kTurnIn = 4;         // m before a corner's arc where the slide starts
constexpr float kSlideSpeed = 8;     // m/s: slower than this the tail will not come round
constexpr float kKickTime = 0.25f;   // s of handbrake that starts the slide
constexpr float kMaxKickSpeed = 16;  // m/s: faster than this a kick spins the car off the road
constexpr float kEdgeMargin = 2.5f;  // m from the asphalt's edge where a slide is given up
constexpr float kSearchAhead = 40;   // m of road searched for the car's place
constexpr float kKerbRamp = 3;       // m of road the kerb line takes to move out, per m it moves
constexpr float kKerbPull = 8;       // m of aim moved out per m the car runs inside the kerb line,
constexpr float kPullMax = 0.5f;     // m: for that much of it at most (a car far off it, as it comes
                                     // out of a crossing, is steered by the line itself)

}  // namespace

void DriftPilot::describe(ClassBuilder<DriftPilot>& b) {
  b.field("on", &DriftPilot::on);
  b.field("topSpeed", &DriftPilot::topSpeed).min(0);
  b.field("cornerGrip", &DriftPilot::cornerGrip).min(0.1);
  b.field("braking", &DriftPilot::braking).min(0.1);
  b.field("lookAhead", &DriftPilot::lookAhead).min(0);
  b.field("lookAheadPerSpeed", &DriftPilot::lookAheadPerSpeed).min(0);
  b.field("steerGain", &DriftPilot::steerGain).min(0);
  b.field("slide", &DriftPilot::slide);
  b.field("slideCorner", &DriftPilot::slideCorner).min(0);
  b.field("kerbs", &DriftPilot::kerbs);
  b.field("kerbLine", &DriftPilot::kerbLine);
  b.field("progress", &DriftPilot::progress);
  b.field("targetSpeed", &DriftPilot::targetSpeed);
  b.field("offCourse", &DriftPilot::offCourse);
  b.field("outsideWheel", &DriftPilot::outsideWheel);
  b.field("kerbBends", &DriftPilot::kerbBends);
  b.field("kerbMissed", &DriftPilot::kerbMissed);
  b.op("engage", &DriftPilot::engage);
  b.op("release", &DriftPilot::release);
}

void DriftPilot::release() {
  on = false;
  if (auto* car = object().getComponent<CarController>()) car->holdDriverInput(std::nullopt);
}

void DriftPilot::fixedUpdate() {
  if (!on) return;
  auto* car = object().getComponent<CarController>();
  auto* course = course_.get(world());
  if (!car || !course || course->path().points.size() < 2) return;
  drive(*car, *course);
}

float DriftPilot::zoneAhead(const DriftCourse& course) const {
  GameObject* goal = course.nextGoal();
  if (!goal || !goal->getComponent<zonepoint>()) return 1e30f;
  // Along the road through the zone: negative once the car is past its middle.
  Vec3 to = goal->position() - object().position();
  return dot(to, goal->forward());
}

float DriftPilot::allowedSpeed(const DriftCourse& course, float from) const {
  driver::BendLimits limits;
  limits.grip = cornerGrip;
  limits.braking = braking;
  limits.horizon = kBrakeHorizon;
  limits.cap = topSpeed / kKmh;
  float best = driver::speedForBends(path_, nearest_, from, limits);
  // A hold zone ahead: come to rest in its middle.
  if (float d = zoneAhead(course); d < 1e29f)
    best = std::min(best, std::sqrt(2 * braking * std::max(0.0f, d - 1.0f)));
  return best;
}

void DriftPilot::layLine(const DriftCourse& course, CarController& car) {
  const CoursePath& p = course.path();
  std::vector<Vec3> line = p.points;
  beside_.assign(line.size(), 0);
  if (kerbs) {
    // The car's middle this far inside the kerb line puts its outside wheels on it.
    auto* left = car.wheel(WheelPosition::FrontLeft);
    auto* right = car.wheel(WheelPosition::FrontRight);
    float halfTrack =
        0.5f * std::abs(dot(left->object().position() - right->object().position(), object().right()));
    float reach = course.width() * 0.5f + kerbLine - halfTrack;
    KerbLine lean(p, kKerbRamp * reach);
    for (size_t i = 0; i < line.size(); ++i) {
      // Square to the road at the point: across the two pieces that meet there.
      Vec3 ahead = p.points[std::min(i + 1, line.size() - 1)] - p.points[i > 0 ? i - 1 : 0];
      beside_[i] = lean.lean(p.distances[i]) * reach;
      line[i] = line[i] + driver::rightOf(driver::flat(ahead).normalized()) * beside_[i];
    }
  }
  path_ = driver::DrivePath(line, false);
  pathOf_ = &p;
  pathKerbs_ = kerbs;
}

void DriftPilot::watchWheels(const DriftCourse& course, CarController& car) {
  const auto& corners = course.path().corners;
  while (bend_ < corners.size() && progress > corners[bend_].to) {
    ++(bendKerbed_ ? kerbBends : kerbMissed);
    ++bend_;
    bendKerbed_ = false;
  }
  outsideWheel = 0;
  if (bend_ >= corners.size() || progress < corners[bend_].from) return;
  // Where each wheel meets the ground, measured out from the asphalt's edge on the bend's outside.
  const float half = course.width() * 0.5f;
  const float outside = -static_cast<float>(corners[bend_].turn);
  float furthest = -1e30f;
  for (WheelCollider* w : car.wheels()) {
    Vec3 at = w->isGrounded() ? w->groundHit().point : w->object().position();
    float past = sideOfPath(course.path(), at) * outside - half;
    furthest = std::max(furthest, past);
    if (w->isGrounded() && past >= 0 && past <= kKerbWidth) bendKerbed_ = true;
  }
  outsideWheel = furthest;
}

void DriftPilot::drive(CarController& car, const DriftCourse& course) {
  const CoursePath& p = course.path();
  const bool newCourse = pathOf_ != &p || path_.size() != p.points.size();
  if (newCourse || pathKerbs_ != kerbs) layLine(course, car);
  if (newCourse) {
    nearest_ = 0;
    bend_ = 0;
    bendKerbed_ = false;
    kerbBends = kerbMissed = 0;
  }
  Vec3 pos = object().position();
  // Where the car is along the road: the nearest point of its line, searched a little ahead only, so
  // a course that passes near itself does not make it jump.
  nearest_ = path_.nearest(pos, nearest_, path_.size(), kSearchAhead);
  progress = p.distances[nearest_];
  offCourse = distanceToPath(p, pos);
  watchWheels(course, car);

  float speed = car.forwardSpeed();  // m/s
  float reach = lookAhead + lookAheadPerSpeed * std::max(0.0f, speed);
  const float along = path_.distanceAt(nearest_);  // m along its own line
  size_t aim = path_.indexReaching(nearest_, along + reach);
  Vec3 target = path_.point(aim);
  if (aim + 1 >= path_.size()) target = target + headingOf(p.finishYaw) * reach;
  if (pathKerbs_) {
    // Pursuit alone cuts inside a bend: while the car runs inside the kerb line, aim further out.
    float stray = beside_[nearest_] - sideOfPath(p, pos);
    if (beside_[aim] * stray > 0) {
      Vec3 ahead = path_.point(std::min(aim + 1, path_.size() - 1)) - path_.point(aim > 0 ? aim - 1 : 0);
      target = target + driver::rightOf(driver::flat(ahead).normalized()) *
                            (kKerbPull * std::clamp(stray, -kPullMax, kPullMax));
    }
  }

  Vec3 fwd = object().forward();
  float heading = std::atan2(fwd.x, fwd.z);
  float wanted = std::atan2(target.x - pos.x, target.z - pos.z);
  float error = driver::wrapRadians(wanted - heading);  // positive: the target is to the right

  float limit = allowedSpeed(course, along);
  targetSpeed = limit * kKmh;
  DriveInput in;
  in.steer = driver::steerFor(error, steerGain);
  driver::pedalsFor(speed, limit, kPedals, in);
  // Holding in a zone until it lets the car go: brake to a stop, then the handbrake alone (a held
  // brake at a standstill would select reverse). Past the middle, back up into it.
  if (float z = zoneAhead(course); z < 4) {
    in.throttle = 0;
    in.steer = 0;
    if (z < -3) {
      in.brake = 0.5f;
      in.handbrake = 0;
    } else {
      in.brake = std::abs(speed) > 1 ? 1.0f : 0.0f;
      in.handbrake = 1;
    }
  }
  // The slide: a pull of the handbrake as the car turns in to a big corner, then power through it
  // while the steering above catches the tail. Near the edge of the road it gives the slide up.
  const float half = course.width() * 0.5f;
  bool nearEdge = offCourse > half - kEdgeMargin;
  if (nearEdge) kickLeft_ = 0;
  if (slide && !pathKerbs_ && !nearEdge) {
    for (size_t i = 0; i < p.corners.size(); ++i) {
      const auto& c = p.corners[i];
      if (c.degrees < slideCorner || progress < c.from - kTurnIn || progress > c.to) continue;
      if (static_cast<int>(i) != kicked_ && speed > kSlideSpeed && speed < kMaxKickSpeed) {
        kicked_ = static_cast<int>(i);
        kickLeft_ = kKickTime;
      }
      if (kickLeft_ > 0) {
        kickLeft_ -= static_cast<float>(Time::kFixedDelta);
        in.handbrake = 1;
        in.steer = static_cast<float>(c.turn);
        in.brake = 0;
      } else if (static_cast<int>(i) == kicked_ && speed < limit) {
        // Power holds the slide, but only up to the corner's speed: past it the car runs wide.
        in.throttle = std::max(in.throttle, 0.7f);
        in.brake = 0;
      }
      break;
    }
  }
  // Off the asphalt: gently back on, never on full power.
  if (offCourse > half) in.throttle = std::min(in.throttle, 0.35f);
  // Held, as the script holds its inputs: the player's own controls would otherwise undo it.
  car.holdDriverInput(in);
}

}  // namespace zv::game
