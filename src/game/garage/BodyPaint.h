#pragma once
// The paint panel's colour control: whatever the picker shows goes onto the car's body material at
// once and into the car's "paintc" key, so the colour stays after a restart and shows in play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

class BodyPaint : public Component {
 public:
  int car = 1;  // 1 … 3
  Ref<ColorPicker> picker;
  Ref<MeshRenderer> body;

  void onEnable() override;
  void update() override;

  static void describe(ClassBuilder<BodyPaint>& b) {
    b.field("car", &BodyPaint::car).range(1, 3);
    b.field("picker", &BodyPaint::picker);
    b.field("body", &BodyPaint::body);
  }

 private:
  Color shown_;
};

}  // namespace zv::game
