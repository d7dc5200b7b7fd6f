#pragma once
// Level setup of a scene that holds all 18 levels of its mode: shows the one level named by the mode's
// level key out of the level objects and puts the car holder on that level's "Start" marker. With a
// level number outside 1..18 the scene stays as it was laid out. A mode's selector class derives from
// this with its key (drlevelsec: "drlevels", prklevelsec: "prklevels").
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class LevelSelect : public Component {
 public:
  std::vector<Ref<GameObject>> levels;  // level 1 first
  Ref<GameObject> Startpos;             // the shown level's "Start", found by levelac()
  Ref<GameObject> Cars;                 // the holder of the player's car

  void start() override { levelac(); }
  void levelac();
  void levelkapa();
  // The level whose object is shown (1..18), or 0 when none is.
  int shownLevel() const;

 protected:
  LevelSelect(std::string_view levelKey, int levelCount) : levelKey_(levelKey), levelCount_(levelCount) {}

 private:
  std::string_view levelKey_;
  int levelCount_;
};

// The fields and operations every selector registers under the same names.
template <typename T>
void describeLevelSelect(ClassBuilder<T>& b) {
  b.field("levels", &T::levels);
  b.field("Startpos", &T::Startpos);
  b.field("Cars", &T::Cars);
  b.op("levelac", &T::levelac);
  b.op("levelkapa", &T::levelkapa);
}

}  // namespace zv::game
