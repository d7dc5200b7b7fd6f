#include "game/modes/race/RaceResults.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widgets.h"

namespace zv::game {

std::string raceClock(float seconds) {
  const long tenths = std::lround(std::max(0.0f, seconds) * 10);
  const long secs = tenths / 10 % 60;
  return std::to_string(tenths / 600) + ":" + (secs < 10 ? "0" : "") + std::to_string(secs) + "." +
         std::to_string(tenths % 10);
}

std::vector<RaceResultRow> raceResultRows(std::vector<RaceStanding> cars, float seconds) {
  // The car across the line leads whatever the distances say: it may not have reached the last
  // point the others are followed by.
  std::stable_sort(cars.begin(), cars.end(), [](const RaceStanding& a, const RaceStanding& b) {
    if (a.first != b.first) return a.first;
    return a.metres > b.metres;
  });
  std::vector<RaceResultRow> rows;
  // The winner is across the line, so at least as far as anyone however it was followed.
  float lead = 0;
  for (const RaceStanding& c : cars) lead = std::max(lead, c.metres);
  for (size_t i = 0; i < cars.size(); ++i) {
    const RaceStanding& c = cars[i];
    RaceResultRow row{std::to_string(i + 1) + ". " + c.name, "--"};
    if (i == 0) {
      row.time = raceClock(seconds);
    } else if (c.metres > 0 && seconds > 0) {
      const float behind = std::max(0.0f, lead - c.metres) / (c.metres / seconds);
      const long tenths = std::lround(behind * 10);
      row.time = "+" + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    }
    rows.push_back(row);
  }
  return rows;
}

void RaceResults::show(const std::vector<RaceResultRow>& rows) {
  for (size_t i = 0; i < names.size() || i < times.size(); ++i) {
    const bool has = i < rows.size();
    if (i < names.size())
      if (Text* t = names[i].get()) t->text = has ? rows[i].name : "";
    if (i < times.size())
      if (Text* t = times[i].get()) t->text = has ? rows[i].time : "";
  }
}

void RaceResults::describe(ClassBuilder<RaceResults>& b) {
  b.field("names", &RaceResults::names);
  b.field("times", &RaceResults::times);
}

}  // namespace zv::game
