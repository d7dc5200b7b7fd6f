#pragma once
// Makes the image on its object flash a new random colour five times a second.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class perfectcolor : public Component {
 public:
  static constexpr float kInterval = 0.2f;  // s between colour changes

  float timer = 0;  // s since the last change

  void update() override;
  static void describe(ClassBuilder<perfectcolor>& b) { b.field("timer", &perfectcolor::timer); }
};

}  // namespace zv::game
