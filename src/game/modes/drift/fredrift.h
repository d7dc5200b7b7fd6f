#pragma once
// The free-drift counter, on the player's car in the free-drift maps: no clock, no finish, no money.
// It scores like the level controller but at half the points per award (pointCoefficient once per
// firing), and its current-drift label shows only while a drift with points is in progress.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "vehicle/CarController.h"

namespace zv::game {

class fredrift : public Component {
 public:
  float currentDriftPoint = 0;
  float totalDriftPoint = 0;
  Ref<Text> currentPointText, totalPointText;
  float pointCoefficient = 1.25f;
  Color driftc = Color::white();

  void start() override;
  void update() override;
  void onCollisionEnter(const Contact& contact) override;

  static void describe(ClassBuilder<fredrift>& b);

 private:
  void Drifting();
  void AddDriftPoint() { currentDriftPoint += pointCoefficient; }
  Routine TextColor(double waitTime);
  Ref<CarController> carControllerScript;
};

}  // namespace zv::game
