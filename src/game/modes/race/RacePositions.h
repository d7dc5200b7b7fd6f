#pragma once
// The player's place in the race, "2 / 4" on the race hud: every car's distance along the race (two
// laps and the finish lane) is followed from the point it was nearest last time, and the player's
// place is one more than the racers ahead of it. The label changes only when the place does.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/race/RaceResults.h"

namespace zv {
class Text;
}

namespace zv::game {

class RacePositions : public Component {
 public:
  Ref<Text> label;
  int place = 1;  // 1 = leading

  void update() override;
  // Every car as it stands now, the player as "YOU" and the racers as "RIVAL n"; `first` is the car
  // that crossed the line (or none).
  std::vector<RaceStanding> standings(const GameObject* first);

  static void describe(ClassBuilder<RacePositions>& b);

 private:
  struct Follow {
    Ref<GameObject> car;
    size_t nearest = 0;  // route point
  };
  bool prepare();
  void advance(Follow& f) const;
  std::vector<Vec3> route_;
  Follow player_;
  std::vector<Follow> racers_;
  int shown_ = 0;
};

}  // namespace zv::game
