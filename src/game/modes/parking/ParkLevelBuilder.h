#pragma once
// Builds the 18 parking levels of the scene from the level table, as children of its own object
// ("LEVELS"), when it wakes: each level holds its "Start" marker, its props and, in driving order, one
// step per stage, gate and the slot. The first step shows from the start; each later step is hidden
// until the one before it is done (a stage reveals it) or passed (a gate reveals it). The slot holds
// the marking and the triggers "col1" and "col2", placed on opposite corners so that the car touches
// both only when it sits inside the lines. The level setup (prklevelsec on the same object) gets the
// level list; the stages of the level being played join the player's cars.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/modes/parking/ParkLevels.h"

namespace zv {
class Text;
}

namespace zv::game {

class ParkLevelBuilder : public Component {
 public:
  Ref<GameObject> Cars;              // holder of the player's cars
  Ref<GameObject> ready, wait, oke;  // the hints the stages share with the level controller
  Ref<Text> levelLabel;              // shows "LEVEL N" for the level being played
  Ref<Text> levelTip;                // the start's tip; says so when the slot must be reversed into

  static constexpr const char* kReverseTip = "Reverse into the marked slot and hold still";

  void awake() override;

  static void describe(ClassBuilder<ParkLevelBuilder>& b);

 private:
  struct Built {
    std::shared_ptr<GameObject> root;
    std::vector<GameObject*> steps;       // one per route mark
    std::vector<GameObject*> stageMarks;  // the stage markers, in order
  };
  Built buildLevel(int number, const ParkLevel& level);
  void joinStages(const Built& level);
  // The measures of the car that will drive, from its colliders and wheels.
  CarShape playedCar() const;

  std::vector<std::shared_ptr<GameObject>> made_;  // keeps detached objects alive until adopted
  CarShape car_;
};

}  // namespace zv::game
