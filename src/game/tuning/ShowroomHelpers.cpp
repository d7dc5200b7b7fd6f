/*
 * Small independent components for cars on show. One keeps the stock spoiler visible only while no
 * listed spoiler is active, others set steering, travel and camber or hide an object on a pointer
 * press, and the last hands the selected car to a follower as its target.
 */
#include "game/tuning/ShowroomHelpers.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/progress/Keys.h"
#include "game/tuning/CarParts.h"
#include "game/tuning/StancePresets.h"

namespace zv::game {

void spoilerstock::start() {
  if (spoilers.empty() || !spoilerstocks) {
    CarParts* parts = CarParts::on(object());
    // models() builds the parts on first use and fills stockSpoiler if it is unset, so this call
    // comes before the line that reads it.
    if (spoilers.empty()) spoilers = parts->models().spoilers;
    if (!spoilerstocks) spoilerstocks = parts->stockSpoiler;
  }
  // The check repeats for as long as the car lives.
  invokeRepeating("check", 0, kInterval, [this] { check(); });
}

void spoilerstock::update() {
  if (updates) check();
}

void spoilerstock::check() {
  GameObject* stock = spoilerstocks.get();
  if (!stock || spoilers.empty()) return;
  bool any = false;
  for (size_t i = 0; i < spoilers.size() && i < 10; ++i)
    if (spoilers[i] && spoilers[i]->activeSelf()) any = true;
  stock->setActive(!any);
}

void turnwheels::start() {
  car = object().getRef<CarController>();
}

// Through the driver's input, as any driver steers: the car takes it every physics step.
void turnwheels::fixedUpdate() {
  if (CarController* c = car.get()) {
    // Starts from the current input so that only the steering is replaced and the other values
    // carry over.
    DriveInput in = c->driverInput();
    in.steer = kSteer;
    c->setDriverInput(in);
  }
}

void WheelControl::start() {
  if (CarController* c = car.get()) {
    setTravel(*c, {kTravel, kTravel});
    setCamber(*c, {kCamber, kCamber});
  }
}

void modifiestartcam::update() {
  if (engine().input().pointerDown())
    if (GameObject* o = yoket.get()) o->setActive(false);
}

void FollowTarget::awake() {
  if (auto* select = world().findObjectOfType<CarSelect>()) carcode = select->object().getRef<CarSelect>();
  followcode = object().getRef<FollowDriver>();
  CarSelect* select = carcode.get();
  FollowDriver* follow = followcode.get();
  int n = engine().store().readInt(keys::kBcars);
  if (!select || !follow || n < 1 || n > 3) return;
  auto i = static_cast<size_t>(n - 1);
  // A stored 2 takes element 1; a list too short for the number leaves the target as it was.
  if (i < select->cars.size()) follow->target = select->cars[i];
}

}  // namespace zv::game
