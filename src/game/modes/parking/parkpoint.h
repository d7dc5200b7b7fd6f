#pragma once
// A pass-through gate of a parking level: driving the player's car through it reveals the next part
// of the level (objects hidden until then), plays the zone sound and removes the gate.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class AudioSource;
}

namespace zv::game {

class parkpoint : public Component {
 public:
  Ref<AudioSource> zonecomplete;  // taken from the scene object "zonecomplete" at start
  std::vector<Ref<GameObject>> nextpoint;

  void start() override;
  void onTriggerEnter(GameObject& other) override;

  static void describe(ClassBuilder<parkpoint>& b);

 private:
  bool passed_ = false;  // the gate's removal waits for the end of the frame
};

}  // namespace zv::game
