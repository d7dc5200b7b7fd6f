#pragma once
// Keeps an app entry's name label short enough for its cell (see shortenAppName). The list calls it
// as soon as it has written the name; it also runs when the label starts, for names set in a scene.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv::game {

class ButtonControl : public Component {
 public:
  void start() override { shorten(); }
  void shorten();
  static void describe(ClassBuilder<ButtonControl>& b) { b.op("shorten", &ButtonControl::shorten); }
};

}  // namespace zv::game
