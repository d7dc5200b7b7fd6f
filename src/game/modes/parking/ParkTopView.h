#pragma once
// The parking view switch: a camera straight above the player's car, turned with it so the car's nose
// points up the screen, for judging the gap to the lines and the cars around. `toggle` shows or hides
// it over the chase camera (it draws on top by its camera depth). Sits on an object that is always
// shown, such as its button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class CarController;
}

namespace zv::game {

class ParkTopView : public Component {
 public:
  Ref<GameObject> topCamera;
  float height = 16;  // m above the car

  void toggle();
  void lateUpdate() override;

  static void describe(ClassBuilder<ParkTopView>& b) {
    b.field("topCamera", &ParkTopView::topCamera);
    b.field("height", &ParkTopView::height).min(1);
    b.op("toggle", &ParkTopView::toggle);
  }

 private:
  Ref<CarController> car_;  // the player's car, looked up again once it is gone or hidden
};

}  // namespace zv::game
