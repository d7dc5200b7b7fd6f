#include "game/modes/race/RacePilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/modes/race/RaceCircuit.h"
#include "game/modes/race/RaceTrack.h"
#include "vehicle/CarController.h"
#include "vehicle/brain/Pedals.h"

namespace zv::game {

namespace {
// m/s.
constexpr driver::PedalTuning kPedals{
    .below = 1, .above = 1, .brakeSpan = 6, .minBrake = 0.25f, .cruise = 0.4f};
constexpr float kStep = 3;            // m between route points
constexpr float kBrakeHorizon = 120;  // m of road ahead it reads for corners
constexpr float kSearch = 40;         // m ahead of the last nearest point it looks for the car
constexpr float kStuckSpeed = 2;      // km/h
constexpr float kStuckTime = 1.5f;    // s at a standstill before it backs out
constexpr float kBackTime = 1.6f;     // s of reversing
constexpr float kPassLook = 8;        // m ahead it watches for a car to pass, plus 0.6 s of speed
constexpr float kPassWidth = 2.6f;    // m either side: a car closer to its line than this is in the way
constexpr float kPassOffset = 3.2f;   // m it moves over to pass
constexpr size_t kBend = 5;           // points either side over which a bend is measured
}  // namespace

void RacePilot::describe(ClassBuilder<RacePilot>& b) {
  b.field("on", &RacePilot::on);
  b.field("topSpeed", &RacePilot::topSpeed).min(0);
  b.field("cornerGrip", &RacePilot::cornerGrip).min(0.1);
  b.field("braking", &RacePilot::braking).min(0.1);
  b.field("lookAhead", &RacePilot::lookAhead).min(0);
  b.field("lookAheadPerSpeed", &RacePilot::lookAheadPerSpeed).min(0);
  b.field("steerGain", &RacePilot::steerGain).min(0);
  b.field("progress", &RacePilot::progress);
  b.field("targetSpeed", &RacePilot::targetSpeed);
  b.field("backingOut", &RacePilot::backingOut);
  b.op("engage", &RacePilot::engage);
  b.op("release", &RacePilot::release);
}

void RacePilot::release() {
  on = false;
  if (auto* car = object().getComponent<CarController>()) car->holdDriverInput(std::nullopt);
}

bool RacePilot::prepare() {
  if (!route_.empty()) return true;
  auto* circuit = world().findObjectOfType<RaceCircuit>();
  if (!circuit || circuit->lap().corners.empty()) return false;
  route_ = raceRoute(raceTrack(), circuit->lap(), circuit->lane(), 0, kStep);
  for (GameObject* other : world().findWithTag("Racer")) racers_.emplace_back(other->shared_from_this());
  curvature_.assign(route_.size(), 0);
  // Over a few points either side: the road is a chain of straight slices, and the turn at a single
  // joint would read as a far tighter corner than the arc it stands for.
  for (size_t i = kBend; i + kBend < route_.size(); ++i) {
    Vec3 a = route_[i] - route_[i - kBend], c = route_[i + kBend] - route_[i];
    float turn = std::atan2(a.x * c.z - a.z * c.x, a.x * c.x + a.z * c.z);
    curvature_[i] = std::abs(turn) / (kBend * kStep);
  }
  // Start from the point nearest the car (on the grid).
  float best = 1e30f;
  for (size_t i = 0; i < route_.size() / 4; ++i) {
    float d = distance(route_[i], object().position());
    if (d < best) best = d, nearest_ = i;
  }
  return true;
}

// Metres to the right of the road's middle it aims for: clear of a car close ahead, on the side with
// more room, as a driver pulls out to pass.
float RacePilot::passingSide(float speed) const {
  const Vec3 pos = object().position();
  const float reach = kPassLook + speed * 0.6f;  // m
  for (const Ref<GameObject>& ref : racers_) {
    const GameObject* other = ref.get();
    if (!other || !other->activeInHierarchy()) continue;
    Vec3 d = other->position() - pos;
    float ahead = dot(d, object().forward()), side = dot(d, object().right());
    if (ahead > 3 && ahead < reach && std::abs(side) < kPassWidth)
      return side > 0 ? -kPassOffset : kPassOffset;
  }
  return 0;
}

float RacePilot::allowedSpeed() const {
  float best = topSpeed / kKmh;
  const size_t horizon = static_cast<size_t>(kBrakeHorizon / kStep);
  for (size_t k = 0; k < horizon && nearest_ + k < route_.size(); ++k) {
    float c = curvature_[nearest_ + k];
    if (c < 1e-4f) continue;
    float corner = std::sqrt(cornerGrip / c);
    float d = k * kStep;
    best = std::min(best, std::sqrt(corner * corner + 2 * braking * d));
  }
  return best;
}

void RacePilot::fixedUpdate() {
  if (!on) return;
  auto* car = object().getComponent<CarController>();
  if (!car || !prepare()) return;
  const float dt = engine().time().dt();
  const Vec3 pos = object().position();
  const size_t window = static_cast<size_t>(kSearch / kStep);
  float best = 1e30f;
  size_t from = nearest_;
  for (size_t i = from; i < route_.size() && i < from + window; ++i) {
    float d = distance(route_[i], pos);
    if (d < best) best = d, nearest_ = i;
  }
  progress = nearest_ * kStep;

  const float v = car->speed() / kKmh;  // m/s
  const size_t ahead = std::min(route_.size() - 1,
                                nearest_ + static_cast<size_t>((lookAhead + lookAheadPerSpeed * v) / kStep));
  Vec3 to = route_[ahead] + object().right() * passingSide(v) - pos;
  float angle = std::atan2(dot(to, object().right()), dot(to, object().forward()));
  DriveInput in;
  in.steer = std::clamp(angle * steerGain, -1.0f, 1.0f);

  float wanted = allowedSpeed();
  targetSpeed = wanted * kKmh;
  if (backFor_ > 0) {
    // Backing out: reverse with the wheel turned the other way, so the nose comes round to the road.
    backFor_ -= dt;
    backingOut = backFor_ > 0;
    in.steer = -in.steer;
    in.throttle = 0;
    in.brake = 1;
    car->holdDriverInput(in);
    return;
  }
  driver::pedalsFor(v, wanted, kPedals, in);
  stuckFor_ = (in.throttle > 0 && car->speed() < kStuckSpeed && car->canControl) ? stuckFor_ + dt : 0;
  if (stuckFor_ > kStuckTime) {
    stuckFor_ = 0;
    backFor_ = kBackTime;
  }
  car->holdDriverInput(in);
}

}  // namespace zv::game
