#include "game/modes/race/RaceTime.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/progress/Keys.h"

namespace zv::game {

int raceSeconds(float seconds) {
  return static_cast<int>(std::lround(seconds));
}

void RaceTime::show(Text& label, int value, int& shown) {
  // Formatting only on a change keeps the step free of string work; a label written by someone else
  // is put right at the next change.
  if (value == shown) return;
  shown = value;
  label.text = std::to_string(value);
}

void RaceTime::fixedUpdate() {
  ProgressStore& store = engine().store();
  if (RiceTimeScores) show(*RiceTimeScores, store.readInt(keys::kRaceTimeScore), shownStored_);
  if (say) {
    time += engine().time().dt();
    shown_ = raceSeconds(time);
    if (RaceTimeTex) show(*RaceTimeTex, shown_, shownClock_);
  } else if (time > kShortestStored) {
    store.writeInt(keys::kRaceTimeScore, shown_);
  }
}

void RaceTime::describe(ClassBuilder<RaceTime>& b) {
  b.field("RaceTimeTex", &RaceTime::RaceTimeTex);
  b.field("time", &RaceTime::time);
  b.field("say", &RaceTime::say);
  b.field("RiceTimeScores", &RaceTime::RiceTimeScores);
}

}  // namespace zv::game
