#pragma once
// The lap marker where the first lap ends: the player passing it turns the lap label from "2 / 1" to
// "2 / 2" and shows the second-lap announcement for 2 s; the marker goes 1 s after that. Racers pass
// it without effect.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {
class Text;
}

namespace zv::game {

class LapUp : public Component {
 public:
  static constexpr double kAnnounce = 2.0;  // s the announcement shows
  static constexpr double kLinger = 1.0;    // s more before the marker goes

  Ref<Text> LapText;
  Ref<GameObject> Lap2anim;

  void start() override;
  void onTriggerEnter(GameObject& other) override;
  void onDestroy() override;

  static void describe(ClassBuilder<LapUp>& b);

 private:
  Routine announce();
};

}  // namespace zv::game
