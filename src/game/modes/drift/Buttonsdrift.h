#pragma once
// The result buttons of the drift finish and lost panels (see ResultButtons). Next2 moves on from the
// level read from "drlevels" when the panel's buttons started (`aciklevel`).
#include "game/ads/reklamkontrol.h"
#include "game/modes/common/ResultButtons.h"
#include "game/progress/Keys.h"

namespace zv::game {

class Buttonsdrift : public ResultButtons {
 public:
  int aciklevel = 0;  // the level being played, "drlevels" at start

  Buttonsdrift() : ResultButtons(keys::kDrlevels, keys::kDriftLevelCount) {}
  void start() override;

  static void describe(ClassBuilder<Buttonsdrift>& b) {
    b.field("reklamcode", &Buttonsdrift::reklamcode);
    b.field("aciklevel", &Buttonsdrift::aciklevel);
    describeResultOps(b);
  }

 protected:
  int levelPlaying() const override { return aciklevel; }
};

}  // namespace zv::game
