#pragma once
// The result buttons of the drift finish and lost panels. Each asks for an interstitial, hides the
// banner, then starts a scene load: the garage, the same scene again, the next scene of the list, or
// the same scene with the next level.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/ads/reklamkontrol.h"

namespace zv::game {

class Buttonsdrift : public Component {
 public:
  Ref<reklamkontrol> reklamcode;  // found at start
  int aciklevel = 0;              // the level being played, "drlevels" at start

  void start() override;
  void Menu();
  void Restart();
  void Next();
  void Next2();

  static void describe(ClassBuilder<Buttonsdrift>& b) {
    b.field("reklamcode", &Buttonsdrift::reklamcode);
    b.field("aciklevel", &Buttonsdrift::aciklevel);
    b.op("Menu", &Buttonsdrift::Menu);
    b.op("Restart", &Buttonsdrift::Restart);
    b.op("Next", &Buttonsdrift::Next);
    b.op("Next2", &Buttonsdrift::Next2);
  }

 private:
  void ads();
};

}  // namespace zv::game
