#pragma once
// The busted car's explosion: when shown it moves to the player's car and a fireball swells and fades
// into a rising cloud of smoke, which stays over the wreck.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class Explosion : public Component {
 public:
  Ref<GameObject> fire, smoke;
  float duration = 0.9f;  // s the fireball lasts

  void onEnable() override;
  void update() override;

  static void describe(ClassBuilder<Explosion>& b) {
    b.field("fire", &Explosion::fire);
    b.field("smoke", &Explosion::smoke);
    b.field("duration", &Explosion::duration).min(0.01);
  }

 private:
  float clock_ = 0;  // s since shown
};

}  // namespace zv::game
