#pragma once
// The player's icon on the overhead map view: it lies flat at a fixed height below the world and turns
// with the car, so the map camera (looking at that height) shows where the car is and where it heads.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class mapcamico : public Component {
 public:
  static constexpr float kIconHeight = -5;     // m
  static constexpr double kLookupDelay = 0.5;  // s after start, when the car has been placed

  Ref<GameObject> Player;  // the player's car, found by the name "Player(Drift)"

  void start() override;
  void fixedUpdate() override;
  void playersec();

  static void describe(ClassBuilder<mapcamico>& b) {
    b.field("Player", &mapcamico::Player);
    b.op("playersec", &mapcamico::playersec);
  }
};

}  // namespace zv::game
