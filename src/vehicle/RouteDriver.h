#pragma once
// Computer driver that follows a chain of markers at racing speed, on the car package's driving
// brain: it steers for a point a little ahead on the way (so it takes a line through the corners
// instead of aiming at each marker), brakes in time for what the tyres hold on the bends coming up,
// passes or holds back behind cars in its way, and backs out when it is stuck. Markers are
// `markers`, or else the children of `route` in order; they may move while it drives (a racing line
// rewritten by game code). Drives through the CarController on the same object, like the player.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "vehicle/brain/DrivePath.h"
#include "vehicle/brain/StuckRecovery.h"
#include "vehicle/brain/Traffic.h"

namespace zv {

class CarController;

class RouteDriver : public Component {
 public:
  std::vector<Ref<GameObject>> markers;
  Ref<GameObject> route;
  bool loop = true;
  float reachRadius = 8;            // m, a marker counts as passed within this (or once driven past)
  float maxSpeed = 160;             // km/h on straights
  float cornerSpeed = 60;           // km/h for a 90° corner at a marker
  float brakeDistance = 40;         // m it always reads ahead for corners (more when braking needs it)
  float steerGain = 2.2f;           // steer per radian of heading error
  float lookAhead = 6;              // m ahead on the way it steers for, plus lookAheadPerSpeed × m/s
  float lookAheadPerSpeed = 0.25f;  // s
  float cornerGrip = 7;             // m/s², the sideways acceleration it plans an arc with
  float braking = 6;                // m/s², the slowing it plans with
  bool reverseWhenStuck = true;
  bool avoidCars = true;  // pass or hold back behind other cars in the way
  // With avoidCars off, the one car it still passes or holds back behind (a race's player car: the
  // racers race door to door, but never shove a player slow off the line).
  Ref<GameObject> avoidCar;

  // State.
  int currentMarker = 0;  // index of the marker driven to
  int laps = 0;           // times the whole chain was passed
  bool finished = false;  // the chain ended (without loop)

  bool stuck() const { return stuck_.reversing(); }

  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<RouteDriver>& b);

 private:
  GameObject* marker(int i) const;
  int count() const;
  void rebuildPath();
  bool passed(Vec3 pos) const;                        // beyond the current marker, on towards the next
  float markerCornerSpeed(int i) const;               // km/h the chain's turn at marker i allows
  float plannedSpeed(Vec3 pos, float speedMs) const;  // km/h
  // The point it steers for: `reach` m ahead on the way, so it takes a line through the corners.
  Vec3 aimPoint(Vec3 pos, float reach) const;

  CarController* car_ = nullptr;
  driver::DrivePath path_;                                        // through the markers, in order
  std::vector<std::pair<const GameObject*, uint32_t>> pathFrom_;  // each marker and its transform version
  bool pathLoop_ = false;
  driver::StuckRecovery stuck_;
  driver::TrafficWatch traffic_;
};

}  // namespace zv
