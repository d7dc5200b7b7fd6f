#pragma once
// Turns a coin's model about the vertical axis, so it catches the eye from down the street.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class CoinSpin : public Component {
 public:
  float speed = 120;  // degrees per second

  void update() override;

  static void describe(ClassBuilder<CoinSpin>& b) { b.field("speed", &CoinSpin::speed); }

 private:
  float angle_ = 0;  // degrees
};

}  // namespace zv::game
