#pragma once
// The drift level controller, on the player's car "Player(Drift)". It turns the car's drifting flag
// into points, runs the level clock, counts crashes and ends the level: lost on the third crash, on a
// "fail" volume or when the clock runs out; won at the "Finish" trigger, which pays a quarter of the
// score, stores it and unlocks the next level.
//
// Points: every drifting frame starts one more award timer (first firing after 0.1 s, then every
// 1 s, each adding 2 x pointCoefficient to the current drift). A drift is banked into the total in the
// first frame the flag is down; a collision throws it away.
//
// The run itself (hits, grace, panels, music, the car taken away, the continue) is the run core's;
// the fields it keeps (`crash`, `gameoverf`, `finishf`, `CanvasOver`, ...) are registered here under
// the drift scene's names.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "game/ads/reklamkontrol.h"
#include "game/modes/common/RunCore.h"
#include "game/modes/drift/DriftMath.h"
#include "game/modes/drift/drlevelsec.h"
#include "game/progress/Keys.h"
#include "vehicle/CarController.h"

namespace zv::game {

class DriftManager : public RunCore {
 public:
  static constexpr double kRedLabelTime = 0.5;  // s the labels stay red after a collision
  static constexpr float kClockRedAt = 3;       // s left
  // Three crashes lose the level; a crash opens 3 s in which no other crash counts; a won level counts
  // no crashes and shows no banner.
  static constexpr RunRules kRules{.hitLimit = 3,
                                   .hitGrace = 3,
                                   .hitsAfterFinish = false,
                                   .bannerOnFinish = false,
                                   .levelKey = keys::kDrlevels,
                                   .hitLimitReason = "3 crashes"};
  // Why a level was lost, as the lost panel says it (the crash reason is in kRules).
  static constexpr std::string_view kReasonOffCourse = "off the course";
  static constexpr std::string_view kReasonTimeUp = "time is up";

  DriftManager() : RunCore(kRules) {}

  float currentDriftPoint = 0;
  float totalDriftPoint = 0;
  Ref<Text> currentPointText, totalPointText;
  int inttoplam = 0;  // the score, fixed at the finish
  Ref<Text> timeLeftText;
  float pointCoefficient = 1.25f;
  float time = 100;  // s left
  Color driftc = Color::white();
  Ref<drlevelsec> secici;
  Ref<GameObject> driftcanvas;
  Ref<CarController> carControllerScript;

  void start() override;
  void update() override;
  void onCollisionEnter(const Contact& contact) override;
  void onTriggerEnter(GameObject& other) override;

  bool finishReached() const { return col_; }

  static void describe(ClassBuilder<DriftManager>& b);

 private:
  void Drifting();
  void GameOverController();
  void AddDriftPoint() { currentDriftPoint += pointCoefficient * 2; }
  Routine TextColor(double waitTime);
  void GameOver(std::string_view why) { lose(why); }
  void Finish();
  bool carDrifting() const;
  void bank();
  CarController* runCar() const override { return carControllerScript.get(); }
  void onLost() override { cancelInvoke(kAwardTimer); }

  bool col_ = false;  // the finish was reached: "fail" volumes no longer count
};

}  // namespace zv::game
