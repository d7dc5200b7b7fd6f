#pragma once
// The controls hint of a mode's first level: a panel with the keyboard and touch controls, shown for
// a few seconds the first time the level is played and never again (a progress key remembers it).
// It only shows: the clock runs, the car drives and touches reach the controls under it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ControlsHint : public Component {
 public:
  Ref<GameObject> panel;  // the hint, hidden in the scene file
  std::string levelKey;   // progress key of the level being played; empty: the scene has one level
  std::string seenKey;    // progress key set to 1 once the hint was shown ("hintpark", "hintdrift")
  float seconds = 9;      // s of game time the hint stays (the start countdown included)

  void start() override;

  static void describe(ClassBuilder<ControlsHint>& b);
};

}  // namespace zv::game
