#pragma once
// The parking view switch: a camera straight above the player's car, north up and the car at the
// picture's centre, for judging the gap to the lines and the cars around. It is placed where the car
// is in the same frame, so the car never slides off centre, and the picture never turns: a view that
// turned with the car swung the slot round the screen on every steering correction. `toggle` shows or
// hides it over the chase camera (it draws on top by its camera depth). Sits on an object that is
// always shown, such as its button.
// While the level's slot (the shown object named "Slot") is far, the camera rises until the slot is in
// the picture too, so the view shows where to go from the start.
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
  float height = 16;     // m above the car, the least height
  float maxHeight = 70;  // m, the most it rises to keep the slot in view
  float margin = 6;      // m kept round the car and the slot at the picture's edges

  void toggle();
  void lateUpdate() override;

  static void describe(ClassBuilder<ParkTopView>& b) {
    b.field("topCamera", &ParkTopView::topCamera);
    b.field("height", &ParkTopView::height).min(1);
    b.field("maxHeight", &ParkTopView::maxHeight).min(1);
    b.field("margin", &ParkTopView::margin).min(0);
    b.op("toggle", &ParkTopView::toggle);
    b.readOnly("viewHeight", [](const ParkTopView& v) { return v.viewHeight_; });
  }

 private:
  Ref<CarController> car_;  // the player's car, looked up again once it is gone or hidden
  float viewHeight_ = 0;    // m above the car, as last placed
  Ref<GameObject> slot_;    // the shown slot, looked up again once it is gone or hidden
};

}  // namespace zv::game
