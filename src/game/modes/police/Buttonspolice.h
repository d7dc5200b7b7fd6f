#pragma once
// The result buttons of the chase's finish and game-over panels (see ResultButtons): the garage and
// the chase again. The chase has no levels.
#include "game/ads/reklamkontrol.h"
#include "game/modes/common/ResultButtons.h"

namespace zv::game {

class Buttonspolice : public ResultButtons {
 public:
  Buttonspolice() : ResultButtons({}, 0) {}

  static void describe(ClassBuilder<Buttonspolice>& b) {
    b.field("reklamcode", &Buttonspolice::reklamcode);
    describeResultOps(b);
  }
};

}  // namespace zv::game
