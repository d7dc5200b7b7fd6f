#pragma once
// The race clock, run in physics steps. It counts while `say` is set (the countdown sets it, the
// player's finish clears it) and shows whole seconds; once stopped with more than 5 s on it, it writes
// the shown time to "RaceTimeScore" at every step. A loss leaves it running, so nothing is written.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

// Whole seconds of a clock reading, as the race shows and pays them.
int raceSeconds(float seconds);

class RaceTime : public Component {
 public:
  static constexpr float kShortestStored = 5;  // s: a race this short or shorter is not stored

  Ref<Text> RaceTimeTex;     // the clock, whole seconds
  float time = 0;            // s of race so far
  bool say = false;          // the clock runs
  Ref<Text> RiceTimeScores;  // the stored race time

  void fixedUpdate() override;

  static void describe(ClassBuilder<RaceTime>& b);

 private:
  void show(Text& label, int value, int& shown);
  int shown_ = 0;         // the number the clock label shows
  int shownClock_ = -1;   // what the clock label was last set to (its text is rebuilt on change)
  int shownStored_ = -1;  // the same for the stored-time label
};

}  // namespace zv::game
