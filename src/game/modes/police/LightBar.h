#pragma once
// A police car's light bar: the red and the blue lamp flash in turn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class LightBar : public Component {
 public:
  Ref<GameObject> red, blue;  // the lit halves, shown in turn
  float interval = 0.22f;     // s each side is lit

  void update() override;

  static void describe(ClassBuilder<LightBar>& b) {
    b.field("red", &LightBar::red);
    b.field("blue", &LightBar::blue);
    b.field("interval", &LightBar::interval).min(0.01);
  }

 private:
  float clock_ = 0;  // s
};

}  // namespace zv::game
