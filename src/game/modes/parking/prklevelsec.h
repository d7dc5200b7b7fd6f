#pragma once
// Level setup of the parking scene, on "LEVELS": shows the one level being played ("prklevels")
// out of the 18 level objects and puts the car holder at that level's "Start" marker. With a level
// number outside 1..18 the scene stays as it was laid out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class prklevelsec : public Component {
 public:
  std::vector<Ref<GameObject>> levels;  // level 1 first
  Ref<GameObject> Startpos;             // the shown level's "Start", found by levelac
  Ref<GameObject> Cars;                 // holder of the player's car

  void start() override { levelac(); }
  void levelac();
  void levelkapa();

  static void describe(ClassBuilder<prklevelsec>& b) {
    b.field("levels", &prklevelsec::levels);
    b.field("Startpos", &prklevelsec::Startpos);
    b.field("Cars", &prklevelsec::Cars);
    b.op("levelac", &prklevelsec::levelac);
    b.op("levelkapa", &prklevelsec::levelkapa);
  }
};

}  // namespace zv::game
