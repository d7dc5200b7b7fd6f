#pragma once
// The "partly in" hint's words: while the hint shows, it names what keeps the player's car from
// counting as in the nearest shown slot or stage (SlotFit.h), so the player knows which way to move.
// Sits on the hint object; its text is the child Text (or its own).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ParkHint : public Component {
 public:
  void update() override;

  static void describe(ClassBuilder<ParkHint>&) {}
};

}  // namespace zv::game
