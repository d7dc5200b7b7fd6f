#pragma once
// Computer driver that follows a chain of markers at racing speed: it aims at the next marker, looks
// ahead at the corner it makes with the one after, and brakes to the speed that corner allows.
// Markers are `markers`, or else the children of `route` in order. Drives through the CarController on
// the same object, like the player.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarController;

class RouteDriver : public Component {
 public:
  std::vector<Ref<GameObject>> markers;
  Ref<GameObject> route;
  bool loop = true;
  float reachRadius = 8;     // m, a marker counts as passed within this
  float maxSpeed = 160;      // km/h on straights
  float cornerSpeed = 60;    // km/h for a 90° corner
  float brakeDistance = 40;  // m, how far ahead it looks for the next corner
  float steerGain = 2.2f;    // steer per radian of heading error

  // State.
  int currentMarker = 0;  // index of the marker driven to
  int laps = 0;           // times the whole chain was passed
  bool finished = false;  // the chain ended (without loop)

  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<RouteDriver>& b);

 private:
  GameObject* marker(int i) const;
  int count() const;
  CarController* car_ = nullptr;
};

}  // namespace zv
