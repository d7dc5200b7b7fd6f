#pragma once
// The target arrow's manager, on the object that holds the player's car ("Cars"). Users (the drift
// checkpoints) set `checkpoint` and call yenile() to turn the arrow towards it; the last caller wins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/ingame/hedefalma.h"

namespace zv::game {

class hedefsecmanager : public Component {
 public:
  Ref<GameObject> hedefsecici;  // the arrow, found by the name "hedefsec"
  Ref<GameObject> checkpoint;   // the arrow's current goal
  Ref<hedefalma> hedefalcode;   // the arrow's facing

  void start() override;
  // Points the arrow at `checkpoint`.
  void yenile();

  static void describe(ClassBuilder<hedefsecmanager>& b) {
    b.field("hedefsecici", &hedefsecmanager::hedefsecici);
    b.field("checkpoint", &hedefsecmanager::checkpoint);
    b.field("hedefalcode", &hedefsecmanager::hedefalcode);
    b.op("yenile", &hedefsecmanager::yenile);
  }
};

}  // namespace zv::game
