#pragma once
// The overhead map of a drift level: a button toggles the map camera, which then draws instead of the
// driving camera, looking straight down on the whole course with the player's map icon on it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class DriftMapView : public Component {
 public:
  Ref<GameObject> view;  // the map camera's object, hidden while driving
  float height = 250;    // m above the ground
  float margin = 8;      // m of ground shown beyond the course's gravel

  void start() override;
  void toggle();

  static void describe(ClassBuilder<DriftMapView>& b) {
    b.field("view", &DriftMapView::view);
    b.field("height", &DriftMapView::height).min(1);
    b.field("margin", &DriftMapView::margin).min(0);
    b.op("toggle", &DriftMapView::toggle);
  }

 private:
  void fit();
};

}  // namespace zv::game
