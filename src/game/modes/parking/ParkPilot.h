#pragma once
// The level-check driver: drives the player's car along the way of the level being played (the
// level table's route), through the car's own inputs as a careful player would: slowly, on the
// pedals, steering wheel and handbrake, stopping to change direction and to hold still at each stage,
// and holding the brake in the slot. It is idle until `go`; automation scripts use it to show that
// every level can be parked by driving.
//
// It follows the rear axle's way on the car package's driving brain (pure pursuit: it steers for the
// point `lookahead` m ahead on the way)
// and stops where the car's centre reaches each stop, whatever the car's own wheelbase.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/modes/parking/ParkRoute.h"
#include "vehicle/brain/DrivePath.h"

namespace zv {
class CarController;
}

namespace zv::game {

class ParkPilot : public Component {
 public:
  float cruiseSpeed = 1.6f;       // m/s on the way
  float turnSpeed = 1.1f;         // m/s on a turn
  float reverseSpeed = 0.7f;      // m/s backwards, where the car is hardest to hold on its way
  float lookahead = 2.0f;         // m ahead on the way, forwards
  float reverseLookahead = 1.2f;  // m, backwards: shorter, so the car comes out of a turn square
  float stageHold = 4.6f;         // s standing at a stage: its hold and its done time, with room
  // State, read-only fields for the scripts.
  bool driving = false;
  bool arrived = false;  // stands in the slot
  int leg = 0;
  float offPath = 0;  // m, rear axle's distance from the way, as last measured

  void start() override;
  void fixedUpdate() override;
  void go();

  static void describe(ClassBuilder<ParkPilot>& b);

 private:
  struct Pace {
    float throttle = 0, handbrake = 0;
  };
  void hold(float handbrake);
  Pace pace(float wanted, float speed) const;
  float steerFor(const RouteLeg& l, Vec3 rear, float yaw, float speed);
  float remaining(const RouteLeg& l, Vec3 rear);  // m of the leg left for the rear axle

  CarController* car_ = nullptr;
  ParkRoute route_;
  std::vector<driver::DrivePath> ways_;  // per leg: the rear axle's way
  size_t nearest_ = 0;                   // index of the way's point nearest the rear axle
  float rearAxle_ = 0;                   // m, the car's own centre-to-rear-axle distance
  float wheelbase_ = 0;                  // m
  float standing_ = 0;                   // s stood at the present stop
  bool stopping_ = false;
};

}  // namespace zv::game
