#pragma once
// A tappable prop: when the pointer goes down over its object (its collider, seen through the
// drawing camera), it writes "You clicked the cube!" to the log and runs the actions of `anEvent`,
// set in the scene like a button's ("Path:Class.operation"). `EventClick` is an action it offers
// to such lists itself.
#include <optional>
#include <vector>

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace zv {

class World;

// The ray from the drawing camera (the shown camera of the highest depth, the first of them in
// scene order) through a point of the 1920 × 1080 reference screen.
struct ScreenRay {
  Vec3 origin;
  Vec3 direction;  // unit
};
std::optional<ScreenRay> screenRay(const World& world, Vec2 point);

class ObjectClick : public Component {
 public:
  static constexpr float kReach = 1000;  // m a tap reaches into the scene

  std::vector<Binding> anEvent;

  void update() override;
  void EventClick();

  static void describe(ClassBuilder<ObjectClick>& b) {
    b.field("anEvent", &ObjectClick::anEvent);
    b.op("EventClick", &ObjectClick::EventClick);
  }

 private:
  bool under(Vec2 point) const;
};

}  // namespace zv
