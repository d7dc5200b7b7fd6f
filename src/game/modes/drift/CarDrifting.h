#pragma once
// The timed drift challenge: the free-drift counter with a 100 s clock. When the clock runs out the
// total label freezes at the total of that moment (a drift in progress is banked into it); the car
// may drift on, but nothing it scores shows any more. No money, no store, no ads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "vehicle/CarController.h"

namespace zv::game {

class CarDrifting : public Component {
 public:
  static constexpr float kClockRedAt = 10;  // s left

  float currentDriftPoint = 0;
  float totalDriftPoint = 0;
  Ref<Text> currentPointText, totalPointText, timeLeftText;
  float pointCoefficient = 1.25f;
  float time = 100;  // s left
  Color driftc = Color::white();
  bool isGameOver = false;

  void start() override;
  void update() override;
  void onCollisionEnter(const Contact& contact) override;

  static void describe(ClassBuilder<CarDrifting>& b);

 private:
  void Drifting();
  void GameOverController();
  void AddDriftPoint() { currentDriftPoint += pointCoefficient; }
  void bank();
  Routine TextColor(double waitTime);
  Ref<CarController> carControllerScript;
};

}  // namespace zv::game
