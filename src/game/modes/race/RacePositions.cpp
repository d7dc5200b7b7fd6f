#include "game/modes/race/RacePositions.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/modes/race/RaceCircuit.h"
#include "game/modes/race/RaceTrack.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

namespace {
constexpr float kStep = 5;     // m between route points
constexpr size_t kAhead = 12;  // points ahead of the last nearest one it looks at (60 m)
}  // namespace

bool RacePositions::prepare() {
  if (!route_.empty()) return true;
  auto* circuit = world().findObjectOfType<RaceCircuit>();
  GameObject* player = playerCar(world());
  if (!circuit || circuit->lap().corners.empty() || !player) return false;
  route_ = raceRoute(raceTrack(), circuit->lap(), circuit->lane(), 0, kStep);
  player_.car = Ref<GameObject>(player->shared_from_this());
  for (GameObject* racer : world().findWithTag("Racer"))
    racers_.push_back({Ref<GameObject>(racer->shared_from_this())});
  return !route_.empty();
}

// Cars only go forwards along the race, and not far in one frame: a short look ahead is enough, and
// a car that reverses a little keeps its place.
void RacePositions::advance(Follow& f) const {
  GameObject* car = f.car.get();
  if (!car) return;
  Vec3 pos = car->position();
  float best = distance(route_[f.nearest], pos);
  for (size_t i = f.nearest + 1; i < route_.size() && i <= f.nearest + kAhead; ++i) {
    float d = distance(route_[i], pos);
    if (d < best) best = d, f.nearest = i;
  }
}

void RacePositions::update() {
  if (!prepare()) return;
  advance(player_);
  int ahead = 0;
  for (Follow& f : racers_) {
    advance(f);
    if (f.nearest > player_.nearest) ++ahead;
  }
  place = 1 + ahead;
  if (label && place != shown_) {
    shown_ = place;
    label->text = std::to_string(place) + " / " + std::to_string(racers_.size() + 1);
  }
}

std::vector<RaceStanding> RacePositions::standings(const GameObject* first) {
  std::vector<RaceStanding> out;
  if (!prepare()) return out;
  auto add = [&](Follow& f, std::string name) {
    advance(f);
    const GameObject* car = f.car.get();
    out.push_back({std::move(name), static_cast<float>(f.nearest) * kStep, car && car == first});
  };
  add(player_, "YOU");
  for (size_t i = 0; i < racers_.size(); ++i) add(racers_[i], "RIVAL " + std::to_string(i + 1));
  return out;
}

void RacePositions::describe(ClassBuilder<RacePositions>& b) {
  b.field("label", &RacePositions::label);
  b.field("place", &RacePositions::place);
}

}  // namespace zv::game
