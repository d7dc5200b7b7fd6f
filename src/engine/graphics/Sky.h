#pragma once
// The sky of an outdoor scene and its time of day. The sun keeps the heading its light points
// along; the hour sets how high it stands, and with it the colour of the sunlight, the sky and the
// haze, and whether windows and lamps are lit. A scene without a sky (a studio such as the garage)
// is drawn against its camera's clear colour.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

class Sky : public Component {
 public:
  float hour = 13;       // 0..24, local time
  float haze = 0.5f;     // 0 clear .. 1 thick: how near the distance fog comes
  float visibility = 0;  // m: where the fog hides nearly everything; 0: the camera's far clip
  static void describe(ClassBuilder<Sky>& b) {
    b.field("hour", &Sky::hour).range(0, 24);
    b.field("haze", &Sky::haze).range(0, 1);
    b.field("visibility", &Sky::visibility).min(0);
  }
};

}  // namespace zv
