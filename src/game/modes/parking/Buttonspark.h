#pragma once
// The buttons of the parking result panels. Each first asks for an interstitial and hides the
// banner, then starts the scene load: the garage, this scene again, the next scene of the list, or
// the next level (past the last level it stays on 18 and returns to the garage).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class reklamkontrol;

class Buttonspark : public Component {
 public:
  Ref<reklamkontrol> reklamcode;

  void start() override;
  void Menu();
  void Restart();
  void Next();
  void Next2();

  static void describe(ClassBuilder<Buttonspark>& b);

 private:
  void ads();
};

}  // namespace zv::game
