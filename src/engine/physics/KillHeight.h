#pragma once
// The floor under a scene's map: a body below it has left the level for good (through a gap, a broken
// shape, a launch). Each fixed step the physics world looks; a body below is reported once in the log
// ("fell"), and the player's car (tag "Player") is put back, at rest, at the active "Start" marker, or at
// the place its body started when the scene has none. Without a KillHeight in the scene the floor is at
// kDefaultHeight.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

class KillHeight : public Component {
 public:
  static constexpr float kDefaultHeight = -100;  // m

  float height = kDefaultHeight;  // m, world y

  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<KillHeight>& b) { b.field("height", &KillHeight::height); }
};

}  // namespace zv
