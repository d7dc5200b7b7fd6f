#include "game/modes/police/PoliceDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/modes/city/CityMap.h"
#include "game/modes/common/RunCore.h"
#include "game/tuning/CarSelect.h"
#include "vehicle/CarController.h"
#include "vehicle/brain/Pedals.h"

namespace zv::game {

namespace {
constexpr float kClose = 28;          // m: this near it goes for the car whatever is between
constexpr float kBraking = 6;         // m/s², the slowing it plans with
constexpr float kRamSpeed = 20;       // km/h faster than the hunted car when on it
constexpr float kStuckSpeed = 4;      // km/h
constexpr float kStuckTime = 1.2f;    // s pushing without moving before it reverses out
constexpr float kReverseTime = 1.3f;  // s
constexpr float kRolledUp = 0.35f;    // the car's up axis below this height counts as rolled over
constexpr float kRolledTime = 1.5f;   // s
constexpr float kPassed = 9;          // m from a crossroads where it aims at the next one
constexpr float kFallen = -2.5f;      // m: this low it went into the water or off the land
constexpr float kRunUp = 6.5f;        // m from the car where backing off ends
constexpr float kBackOffMore = 0.4f;  // s it may back off beyond backOffTime to get its run-up
constexpr float kFreed = 8;           // m from where it last got stuck that counts as free of it
constexpr int kUnsticksBeforeReset = 3;
constexpr float kFlank = 7;        // m off the car's place a flanking approach aims
constexpr float kFlankUntil = 11;  // m from the car where the flank gives way to the ram
constexpr float kPushGap = 5.5f;   // m between the cars' centres while it leans on the car
constexpr float kPushTime = 0.5f;  // s of leaning before it backs off for another run

float flat(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

float bearing(const GameObject& car, Vec3 point) {
  Vec3 to = point - car.position();
  return std::atan2(dot(to, car.right()), dot(to, car.forward()));
}
}  // namespace

void PoliceDriver::describe(ClassBuilder<PoliceDriver>& b) {
  b.field("target", &PoliceDriver::target);
  b.field("maxSpeed", &PoliceDriver::maxSpeed).min(0);
  b.field("cornerSpeed", &PoliceDriver::cornerSpeed).min(0);
  b.field("steerGain", &PoliceDriver::steerGain).min(0);
  b.field("backOffTime", &PoliceDriver::backOffTime).min(0);
  b.field("sightRange", &PoliceDriver::sightRange).min(0);
  b.field("side", &PoliceDriver::side);
  b.readOnly("mode", [](const PoliceDriver& p) { return p.mode; });
  b.readOnly("rams", [](const PoliceDriver& p) { return p.rams; });
  b.readOnly("position", [](const PoliceDriver& p) { return p.object().position(); });
  b.readOnly("recovered", [](const PoliceDriver& p) { return p.recovered; });
}

void PoliceDriver::start() {
  car_ = object().getComponent<CarController>();
  if (!car_)
    engine().log().write("error", "PoliceDriver on \"" + object().path() + "\" has no CarController");
}

GameObject* PoliceDriver::hunted() {
  GameObject* t = target.get();
  if (t && t->activeInHierarchy()) return t;
  t = playerCar(world());
  if (t) target = Ref<GameObject>(t->shared_from_this());
  return t;
}

void PoliceDriver::onCollisionEnter(const Contact& contact) {
  if (!contact.other || contact.other->tag() != "Player" || mode == kWaiting) return;
  ++rams;
  backOff_ = backOffTime + kBackOffMore;
}

bool PoliceDriver::sees(const GameObject& car, float gap) const {
  if (gap > sightRange) return false;
  auto* physics = engine().system<PhysicsWorld>();
  if (!physics) return true;
  const Vec3 from = object().position() + Vec3{0, 1.2f, 0};
  const Vec3 to = car.position() + Vec3{0, 1.0f, 0};
  RayOptions options;
  options.ignore = car_ ? car_->rigidBody() : nullptr;
  auto hit = physics->raycast(from, to - from, gap, options);
  // Anything that moves (the car itself, other cars) does not block the view; buildings do.
  return !hit || hit->body != nullptr || hit->distance > gap - 2;
}

bool PoliceDriver::backOnStreet() {
  if (!(object().position().y >= kFallen)) {
    // Into the harbour or off the edge (or a position that is not a number): back on the street nearest
    // to where it went off.
    ++recovered;
    const Vec3 p = object().position();
    const Vec3 from = std::isfinite(p.x) && std::isfinite(p.z) ? p : Vec3{};
    const Vec3 back = city::node(city::nearestNode(from)) + Vec3{0, 0.6f, 0};
    engine().teleport(object(), back, Quat::yaw(object().rotation().yawDegrees() + 180));
    if (RigidBody* body = car_->rigidBody()) {
      body->setVelocity({});
      body->setAngularVelocity({});
    }
    return true;
  }
  return false;
}

bool PoliceDriver::recoverFromRoll(float dt) {
  if (object().up().y >= kRolledUp) {
    rolledFor_ = 0;
    return false;
  }
  rolledFor_ += dt;
  if (rolledFor_ < kRolledTime) return false;
  rolledFor_ = 0;
  ++recovered;
  const float yaw = object().rotation().yawDegrees();
  engine().teleport(object(), object().position() + Vec3{0, 1.2f, 0}, Quat::yaw(yaw));
  if (RigidBody* body = car_->rigidBody()) {
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  return true;
}

// The next crossroads on the way to the car, and how fast it may go there to make the turn after it.
Vec3 PoliceDriver::streetAim(Vec3 at, float& allowedKmh) const {
  const Vec3 me = object().position();
  const int goal = city::nearestNode(at);
  const int aimNode = city::nodeTowards(me, goal, kPassed);
  if (aimNode == goal && flat(me, city::node(goal)) < kPassed) {
    allowedKmh = maxSpeed;
    return at;
  }
  const Vec3 aim = city::node(aimNode);
  const int after = city::nextNode(aimNode, goal);
  Vec3 out = after == aimNode ? at : city::node(after);
  Vec3 a = aim - me, b = out - aim;
  const float la = std::hypot(a.x, a.z), lb = std::hypot(b.x, b.z);
  float turn = 0;
  if (la > 1e-3f && lb > 1e-3f)
    turn = std::acos(std::clamp((a.x * b.x + a.z * b.z) / (la * lb), -1.0f, 1.0f));
  const float corner = turn > 0.4f ? cornerSpeed : maxSpeed;
  const float v = std::sqrt((corner / kKmh) * (corner / kKmh) + 2 * kBraking * la) * kKmh;
  allowedKmh = std::min(maxSpeed, v);
  return aim;
}

void PoliceDriver::drive(Vec3 aim, float wantedKmh, DriveInput& in) const {
  const float angle = bearing(object(), aim);
  in.steer = std::clamp(angle * steerGain, -1.0f, 1.0f);
  driver::pedalsFor(car_->speed(), wantedKmh, driver::PedalTuning{}, in);
  // Ease off for a sharp turn at speed.
  if (std::abs(angle) > 1.0f && car_->speed() > 45) {
    in.throttle = 0.1f;
    in.brake = 0.5f;
  }
}

void PoliceDriver::fixedUpdate() {
  if (!car_) return;
  // Before anything that may leave it waiting: a car that went off the land during the countdown, or
  // after the chase ended, would otherwise fall for ever.
  if (backOnStreet()) return;
  if (!runDriving(world())) {
    // The countdown holds the car itself; a run that has ended leaves it to wait on the handbrake.
    mode = kWaiting;
    if (car_->canControl) car_->setDriverInput(DriveInput{.handbrake = 1});
    return;
  }
  if (!car_->canControl) {
    // Stopped from outside: stand still and stay so.
    car_->input.throttle = 0;
    car_->input.brake = 1;
    return;
  }
  const float dt = engine().time().fixedDt();
  DriveInput in;
  GameObject* t = hunted();
  CarController* prey = t ? t->getComponent<CarController>() : nullptr;
  if (!t || (prey && !prey->canControl)) {
    // The chase is over: wait on the handbrake (the foot brake would back it up).
    mode = kWaiting;
    in.handbrake = 1;
    car_->setDriverInput(in);
    return;
  }
  if (recoverFromRoll(dt)) return;
  const Vec3 at = t->position();
  if (hasLast_) targetVelocity_ = (at - lastTarget_) * (1 / dt);
  lastTarget_ = at;
  hasLast_ = true;

  const float gap = flat(object().position(), at);
  if (backOff_ > 0) {
    // Back away for a run-up; if something behind holds it, pull out forwards and round instead.
    backOff_ -= dt;
    mode = kBackingOff;
    const bool blocked = backOffTime + kBackOffMore - backOff_ > 0.8f && car_->speed() < 2;
    if (gap > kRunUp) backOff_ = 0;
    if (blocked) {
      in.throttle = 0.7f;
      in.steer = bearing(object(), at) > 0 ? -1.0f : 1.0f;
    } else {
      in.brake = 1;  // at a standstill the automatic box backs up on the brake
      in.steer = -std::clamp(bearing(object(), at) * steerGain, -1.0f, 1.0f);
    }
    car_->setDriverInput(in);
    return;
  }
  if (reverse_ > 0) {
    reverse_ -= dt;
    mode = kUnsticking;
    in.brake = 1;
    // Each time the other way, so that a corner it keeps hitting is left behind.
    in.steer = (unsticks_ % 2 ? 1.0f : -1.0f) * (bearing(object(), at) > 0 ? 1.0f : -1.0f);
    car_->setDriverInput(in);
    return;
  }

  if (gap < kClose || sees(*t, gap)) {
    mode = kCharging;
    // Aim where the car will be by the time it gets there, and arrive faster than it.
    const float lead = std::min(gap / 30.0f, 1.2f);
    Vec3 aim = at + Vec3{targetVelocity_.x, 0, targetVelocity_.z} * lead;
    // Each car comes in from its own side until it is close, so the pack surrounds the car
    // instead of queueing behind one another.
    if (gap > kFlankUntil) aim = aim + Quat::yaw(side).rotate({0, 0, kFlank});
    const float vt = std::hypot(targetVelocity_.x, targetVelocity_.z);
    const float wanted = std::min(maxSpeed, std::sqrt(vt * vt + 2 * kBraking * gap) * kKmh + kRamSpeed);
    drive(aim, wanted, in);
    // Leaning on the car does no harm: pull back and come again.
    pushing_ = gap < kPushGap && car_->speed() < kStuckSpeed ? pushing_ + dt : 0;
    if (pushing_ > kPushTime) {
      pushing_ = 0;
      backOff_ = backOffTime + kBackOffMore;
    }
  } else {
    mode = kStreets;
    float allowed = maxSpeed;
    const Vec3 aim = streetAim(at, allowed);
    drive(aim, allowed, in);
  }
  if (in.throttle > 0.5f && car_->speed() < kStuckSpeed) {
    stuckFor_ += dt;
    if (stuckFor_ > kStuckTime) {
      stuckFor_ = 0;
      reverse_ = kReverseTime;
      // Stuck again and again in the same place: give up on it and take up the hunt from the
      // nearest crossroads (a car the player cannot see then, as it is well away from them).
      if (flat(object().position(), stuckAt_) > kFreed) unsticks_ = 0;
      stuckAt_ = object().position();
      if (++unsticks_ >= kUnsticksBeforeReset) {
        unsticks_ = 0;
        reverse_ = 0;
        ++recovered;
        const Vec3 back = city::node(city::nearestNode(object().position())) + Vec3{0, 0.6f, 0};
        const Vec3 to = at - back;
        engine().teleport(object(), back, Quat::yaw(std::atan2(to.x, to.z) * kRadToDeg));
        if (RigidBody* body = car_->rigidBody()) {
          body->setVelocity({});
          body->setAngularVelocity({});
        }
      }
    }
  } else {
    stuckFor_ = 0;
  }
  car_->setDriverInput(in);
}

}  // namespace zv::game
