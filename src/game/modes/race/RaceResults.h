#pragma once
// The four places on a race result panel (the finish panel and the game-over panel alike), filled
// once when the race is decided: the first car across the line with the race time, and every other
// car in its order along the race with how far behind it was, in seconds at its own average speed
// so far. The rows are the panel's own texts: `names[i]` and `times[i]` for place i + 1.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

struct RaceStanding {
  std::string name;    // as shown: "YOU", "RIVAL 2"
  float metres = 0;    // along the race so far
  bool first = false;  // the car that crossed the line
};

struct RaceResultRow {
  std::string name;  // "1. YOU"
  std::string time;  // the winner's race time "1:23.4", the others' gap "+3.2 s" ("--" if unknown)
};

// Rows in finishing order for the cars as they stood after `seconds` of race.
std::vector<RaceResultRow> raceResultRows(std::vector<RaceStanding> cars, float seconds);
// 83.42 s → "1:23.4".
std::string raceClock(float seconds);

class RaceResults : public Component {
 public:
  std::vector<Ref<Text>> names;
  std::vector<Ref<Text>> times;

  void show(const std::vector<RaceResultRow>& rows);

  static void describe(ClassBuilder<RaceResults>& b);
};

}  // namespace zv::game
