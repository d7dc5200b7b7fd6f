#pragma once
// Holds a computer racer's car to one tuning, written again at every physics step so nothing else can
// change it: the same engine, brakes, steering, assists and tyres for every racer. What tells the
// racers apart is their driver (line and speeds), not their car.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
class WheelCollider;
}  // namespace zv

namespace zv::game {

class RacerSettings : public Component {
 public:
  Ref<CarController> Racer;
  std::array<Ref<WheelCollider>, 4> Collider;  // "Collider1" … "Collider4": the racer's wheels

  void fixedUpdate() override;

  static void describe(ClassBuilder<RacerSettings>& b);
};

// The tuning itself, for a car and its four wheels (a missing wheel is skipped).
void applyRacerTuning(CarController& car, const std::array<WheelCollider*, 4>& wheels);

}  // namespace zv::game
