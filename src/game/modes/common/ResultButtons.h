#pragma once
// The result buttons of a run's finish and lost panels, one implementation for every mode. Each asks
// for an interstitial, hides the banner, then starts a scene load: the garage (`Menu`), this scene
// again (`Restart`), the next scene of the list (`Next`), or this scene with the next level (`Next2`:
// past the last level it writes the last one and returns to the garage).
//
// A mode's buttons class derives from this with its configuration: the key of the level being played
// and where Next2 counts from (see levelPlaying()).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class reklamkontrol;

class ResultButtons : public Component {
 public:
  Ref<reklamkontrol> reklamcode;  // found at start

  void start() override;
  void Menu();
  void Restart();
  void Next();
  void Next2();

 protected:
  // `levelCount`: the mode's number of levels (0 in a mode without levels).
  ResultButtons(std::string_view levelKey, int levelCount) : levelKey_(levelKey), levelCount_(levelCount) {}
  // The level Next2 moves on from; by default what the level key holds when the button is pressed.
  virtual int levelPlaying() const;
  std::string_view levelKey() const { return levelKey_; }

 private:
  void ads();
  std::string_view levelKey_;
  int levelCount_;
};

// The button operations every mode registers under the same names.
template <typename T>
void describeResultOps(ClassBuilder<T>& b) {
  b.op("Menu", &T::Menu);
  b.op("Restart", &T::Restart);
  b.op("Next", &T::Next);
  b.op("Next2", &T::Next2);
}

}  // namespace zv::game
