#pragma once
// The speed readout of the driving screen: the player's car speed in whole km/h on a text label, as
// "42 km/h". It sits in the on-screen controls, so it shows wherever the player drives and hides with
// them (pause panel, count-down).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarController;
class Text;

class Speedometer : public Component {
 public:
  Ref<GameObject> car;  // the car to read; empty: the player's car
  Ref<Text> label;      // empty: a Text on this object

  // The speed shown, whole km/h (-1 before the first reading).
  int shownSpeed() const { return shown_; }

  void lateUpdate() override;

  static void describe(ClassBuilder<Speedometer>& b);

 private:
  CarController* targetCar() const;

  int shown_ = -1;    // km/h
  std::string text_;  // rebuilt only when the whole number changes
};

}  // namespace zv
