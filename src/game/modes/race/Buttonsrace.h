#pragma once
// The result buttons of the race's finish and game-over panels (see ResultButtons): garage and
// restart. The race has no levels, so there is no level key.
#include "game/ads/reklamkontrol.h"
#include "game/modes/common/ResultButtons.h"

namespace zv::game {

class Buttonsrace : public ResultButtons {
 public:
  Buttonsrace() : ResultButtons({}, 0) {}

  static void describe(ClassBuilder<Buttonsrace>& b) {
    b.field("reklamcode", &Buttonsrace::reklamcode);
    describeResultOps(b);
  }
};

}  // namespace zv::game
