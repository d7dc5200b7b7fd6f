#pragma once
// The route-check driver: drives the player's car along one of the city's ways (CityRoutes) through
// the car's own inputs, as a quick and tidy player would: it steers for a point ahead on the way and
// brakes for the corners in time. It reverses out if it gets stuck. It is idle until `engage`;
// automation scripts use it to show every coin can be reached and that the police can be outrun.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
}

namespace zv::game {

class CityPilot : public Component {
 public:
  std::string route = "ring";
  bool loop = false;
  bool on = false;
  float topSpeed = 95;   // km/h
  float cornerGrip = 6;  // m/s² it corners with
  float braking = 4.5f;  // m/s² it plans its braking with
  float steerGain = 2.2f;
  // State, read-only fields for the scripts.
  int point = 0;          // index of the way's point driven to
  bool finished = false;  // reached the last point (without loop)
  int laps = 0;

  void fixedUpdate() override;
  void engage();
  // Puts the car at the start of the way, facing along it and standing, and engages.
  void begin();
  void release();

  static void describe(ClassBuilder<CityPilot>& b);

 private:
  Vec3 ahead(const std::vector<Vec3>& way, float distance) const;
  float allowed(const std::vector<Vec3>& way) const;  // m/s
  float stuckFor_ = 0, reverse_ = 0;
};

}  // namespace zv::game
