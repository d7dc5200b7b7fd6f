#pragma once
// The speed readout of the driving screen: the player's car speed in whole km/h on a text label, as
// "42 km/h", under an arc of segments that light from green through yellow to red as the speed
// climbs to `topSpeed`. It sits in the on-screen controls, so it shows wherever the player drives
// and hides with them (pause panel, count-down).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class CarController;
class Image;
class Text;

class Speedometer : public Component {
 public:
  Ref<GameObject> car;   // the car to read; empty: the player's car
  Ref<Text> label;       // empty: a Text on this object
  float topSpeed = 220;  // km/h at the arc's far end
  int arcSegments = 21;  // 0: no arc

  // The speed shown, whole km/h (-1 before the first reading).
  int shownSpeed() const { return shown_; }
  // Segments of the arc lit now.
  int litSegments() const { return lit_; }

  void start() override;
  void lateUpdate() override;

  static void describe(ClassBuilder<Speedometer>& b);

 private:
  CarController* targetCar() const;

  // Builds the arc above the readout's panel (this object's parent), as its child "SpeedArc".
  void buildArc();
  void lightArc(float kmh);

  int shown_ = -1;    // km/h
  std::string text_;  // rebuilt only when the whole number changes
  std::vector<Image*> segments_;
  int lit_ = 0;
};

}  // namespace zv
