#pragma once
// Drift level setup, on the scene object "Levels": shows the one level named by "drlevels" out of the
// scene's 18 level objects and puts the car holder on that level's "Start" marker.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class drlevelsec : public Component {
 public:
  static constexpr int kLevelCount = 18;

  std::vector<Ref<GameObject>> levels;  // level 1 first
  Ref<GameObject> Startpos;             // the shown level's "Start", found by levelac()
  Ref<GameObject> Cars;                 // the holder of the player's car

  void start() override { levelac(); }
  // Shows level "drlevels" and moves Cars to its start; a number outside 1..18 leaves the scene as laid out.
  void levelac();
  void levelkapa();
  // The level whose object is shown (1..18), or 0 when none is.
  int shownLevel() const;

  static void describe(ClassBuilder<drlevelsec>& b) {
    b.field("levels", &drlevelsec::levels);
    b.field("Startpos", &drlevelsec::Startpos);
    b.field("Cars", &drlevelsec::Cars);
    b.op("levelac", &drlevelsec::levelac);
    b.op("levelkapa", &drlevelsec::levelkapa);
  }
};

}  // namespace zv::game
