#pragma once
// The run core: what every play mode's level controller shares. One run of a level goes through
//
//   Countdown -> Driving -> Finished
//                        -> Lost -> Continued (driving again, after the rewarded continue)
//
// and the core owns what is the same in every mode: the hit counter with its limit and grace, the
// end-of-run steps (take the car from the player, stop the music, swap the result panels, show the
// banner) and the two outcomes the rewarded offers act on (continue a lost run, pay the reward once
// more).
//
// How a mode plugs in:
//   1. Its controller derives from RunCore, passes its RunRules (hit limit, grace, banner on finish,
//      level key) to the constructor, and returns its car from runCar().
//   2. start() calls beginRun(); each frame calls stepHitClock(dt) then checkHitLimit() (a mode may do
//      its own checks in between); a contact calls countHit().
//   3. The mode decides when the run is won or lost and calls win() or lose(); it pays through pay()
//      (the finish panel's RewardCountUp shows what was paid), and writes its unlocks from its own table.
//   4. Mode-only steps go into the hooks onLost() and onContinued().
//   5. The start countdown (StartCountdown: StartCount, StartCountRace) holds every car until its
//      release and then calls startDriving(); a scene without one is driving from the start. Computer
//      drivers wait on runDriving() rather than keeping delays of their own.
// The offers find the core with world().findObjectOfType<RunCore>() and call continueRun() or payAgain().
//
// The public fields keep the names the scenes and scripts use (`crash`, `gameoverf`, `CanvasOver`...):
// each mode registers the ones its scene contract names. The flags are the truth; phase() reads them,
// so a script or an offer that writes `gameoverf` moves the phase with it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class AudioSource;
class World;
class CarController;
class Text;
}  // namespace zv

namespace zv::game {

class reklamkontrol;

enum class RunPhase { Countdown, Driving, Finished, Lost, Continued };

// "countdown", "driving", "finished", "lost", "continued": the phase as scripts read it.
const char* phaseName(RunPhase phase);

struct RunRules {
  int hitLimit = 0;                 // the counted hit that reaches this loses the run; 0: hits never lose
  float hitGrace = 3;               // s after a counted hit in which further contacts count nothing
  bool hitsAfterFinish = true;      // a won run still counts hits (and can still be lost by them)
  bool bannerOnFinish = true;       // the banner shows on the finish panel as well as on the lost one
  std::string_view levelKey;        // progress key of the level being played; empty in modes without levels
  std::string_view hitLimitReason;  // why the run ended when the hits reached the limit ("two hits")
};

class RunCore : public Component {
 public:
  static constexpr float kFailStingVolume = 0.8f;  // 0..1, the clip "fail_sting" a lost run plays

  Ref<Text> LifeLabel;   // the hit count against the limit, "1/3"; keeps the losing count while lost
  Ref<Text> reasonText;  // on the lost panel: why the run ended
  Ref<GameObject> CanvasOver;
  Ref<GameObject> CanvasFinish;
  bool gameoverf = false;  // the run is lost
  bool finishf = false;    // the run is won
  bool crashed = false;    // a grace period is running
  float crashedsay = 0;    // s into the grace period
  Ref<AudioSource> gamemusic;
  Ref<AudioSource> crashses;  // played for each counted hit
  int crash = 0;              // hits counted
  Ref<reklamkontrol> reklamcode;

  RunPhase phase() const;
  bool driving() const { return phase() == RunPhase::Driving || phase() == RunPhase::Continued; }
  const RunRules& rules() const { return rules_; }
  // The level being played, read from the rules' level key (0 without one).
  int level() const;

  // The countdown is over: the run is driving.
  void startDriving();
  // The rewarded continue of a lost run: the run goes on with `hitsKept` hits counted, the music from
  // its start, the car back in the player's hands and the lost panel hidden. Does nothing unless lost.
  void continueRun(int hitsKept);
  // The rewarded double: credits `amount` once per run, only after a win. False when it paid nothing.
  bool payAgain(int32_t amount);
  // What the win paid (0 before a win, or when nothing was paid).
  int32_t reward() const { return reward_; }
  // Why the last loss happened (empty before one).
  const std::string& reason() const { return reason_; }

 protected:
  explicit RunCore(RunRules rules) : rules_(rules) {}

  virtual CarController* runCar() const = 0;
  virtual void onLost() {}
  virtual void onContinued() {}

  // Start of the run: finds the ad controller, clears the hits and flags, hides both panels, starts
  // the music. Countdown when a start countdown is in the scene, else driving.
  void beginRun();
  // A new contact. Counts it unless a grace period runs (or the run is won and the rules say so);
  // true when counted.
  bool countHit();
  // The hit label and the grace clock, once a frame.
  void stepHitClock(float dt);
  // Loses the run when the hits reached the limit, and starts the count again. True when it lost.
  bool checkHitLimit();
  // The end-of-run steps. Both may run again in a later state (a hit after the finish loses it).
  void win();
  void lose(std::string_view why);
  // Credits the player and remembers the amount as the run's reward.
  void pay(int32_t amount);

 private:
  void stopCar();
  void showBanner();

  RunRules rules_;
  RunPhase phase_ = RunPhase::Driving;
  int32_t reward_ = 0;
  bool paidAgain_ = false;
  std::string label_;  // the hit label's text, rebuilt only when the count changes
  int labelCount_ = -1;
  int lostCount_ = 0;  // the hits when the run was last lost: the label shows it while lost
  std::string reason_;
};

// Whether the cars of the scene's run may drive: false during the start countdown and once the run
// has ended; true in a scene without a run (or after its controller removed itself) and no countdown.
bool runDriving(const World& world);

// The read-only field "phase" a mode's controller adds to its own (for scripts and the offers' checks).
// With it the lost panel's label and the read-only "reason".
template <typename T>
void describeRunPhase(ClassBuilder<T>& b) {
  b.readOnly("phase", [](const T& run) { return std::string(phaseName(run.phase())); });
  b.field("reasonText", &T::reasonText);
  b.readOnly("reason", [](const T& run) { return run.reason(); });
}

}  // namespace zv::game
