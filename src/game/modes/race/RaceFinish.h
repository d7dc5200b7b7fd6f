#pragma once
// The race's finish line, and the race's run on the run core. The first car to reach it decides:
// the player (win: the clock stops, every car is stopped, 20 per second of race time is paid and the
// finish panel shows) or a racer (loss: the racers are stopped, the player's car is left running,
// the game-over panel shows and the clock runs on). After that first arrival nothing counts.
//
// Both panels list the four places (RaceResults.h) as the race stood when it was decided.
//
// `GameOvers` and `Finisheds` are the run core's two panels; `gamemusic` is the music's object,
// hidden at the end (its audio source, if it has one, is the run core's music).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/common/RunCore.h"

namespace zv {
class BoxCollider;
class CarController;
}  // namespace zv

namespace zv::game {

class RaceTime;

class RaceFinish : public RunCore {
 public:
  static constexpr int32_t kPayPerSecond = 20;  // money per whole second of race time

  Ref<GameObject> Camkapa;                    // the driving camera, off at the end
  Ref<GameObject> Canvaskapa;                 // the on-screen driving controls, hidden at the end
  Ref<GameObject> Camac;                      // the finish camera, on at the end
  Ref<CarController> car1, car2, car3, car4;  // car4 is the player's
  Ref<GameObject> GameOvers;
  Ref<GameObject> Finisheds;
  Ref<GameObject> music;  // registered as "gamemusic"
  int sureint = 0;        // whole seconds the reward is based on; the finish panel reads it
  Ref<BoxCollider> finishcol;

  RaceFinish() : RunCore(kRules) {}

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

  RaceTime* raceTime() const { return raceTime_; }

  static void describe(ClassBuilder<RaceFinish>& b);

 protected:
  // The race stops its cars itself: all four on a win, only the racers on a loss.
  CarController* runCar() const override { return nullptr; }

 private:
  static constexpr RunRules kRules{.hitLimit = 0, .bannerOnFinish = true};

  void endRace(bool won, const GameObject& first);
  void showResults(const GameObject& first);
  void setFinishLive(bool live);
  RaceTime* raceTime_ = nullptr;
  bool decided_ = false;
};

}  // namespace zv::game
