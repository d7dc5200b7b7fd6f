#pragma once
// Lays out the coins of free roam as children of its own object when it wakes, one "CoinN" per place
// of CoinPlaces: a trigger with the `coin` behaviour, its spinning model and its pick-up message,
// "CoinNMessage", made hidden below `messages` (a UI object on a canvas).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class CoinField : public Component {
 public:
  Ref<GameObject> messages;

  void awake() override;

  static void describe(ClassBuilder<CoinField>& b) { b.field("messages", &CoinField::messages); }
};

}  // namespace zv::game
