#pragma once
// The result buttons of the parking finish and game-over panels (see ResultButtons). Next2 moves on
// from what "prklevels" holds when it is pressed.
#include "game/ads/reklamkontrol.h"
#include "game/modes/common/ResultButtons.h"
#include "game/progress/Keys.h"

namespace zv::game {

class Buttonspark : public ResultButtons {
 public:
  Buttonspark() : ResultButtons(keys::kPrklevels, keys::kParkLevelCount) {}

  static void describe(ClassBuilder<Buttonspark>& b) {
    b.field("reklamcode", &Buttonspark::reklamcode);
    describeResultOps(b);
  }
};

}  // namespace zv::game
