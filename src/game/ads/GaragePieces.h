#pragma once
// The garage's small money pieces beside its rewarded offer: the gift button with its panel, the
// direct grant, and an object that brings another back when it is hidden.
//
// The gift pays once in the life of a save: its press grants the money, opens the panel and writes
// "giftok", and from then on the button hides itself whenever it starts, in this session and later
// ones. (A gift that came back each time its panel closed was a money tap.)
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv::game {

class giftbt : public Component {
 public:
  static constexpr int kGrant = 5000;

  Ref<GameObject> giftcanvas;  // the gift panel

  void start() override;
  // Pays the gift and shows its panel; nothing once the gift has paid.
  void bastı();

  static void describe(ClassBuilder<giftbt>& b) {
    b.field("giftcanvas", &giftbt::giftcanvas);
    b.op("bastı", &giftbt::bastı);
  }
};

// 5000 money at once, no video.
class WatchParaVer : public Component {
 public:
  static constexpr int kGrant = 5000;

  void Paraverdi();

  static void describe(ClassBuilder<WatchParaVer>& b) { b.op("Paraverdi", &WatchParaVer::Paraverdi); }
};

// Whenever its own object is hidden, `buy2` is shown.
class notbuy2ac : public Component {
 public:
  Ref<GameObject> buy2;

  void onDisable() override;

  static void describe(ClassBuilder<notbuy2ac>& b) { b.field("buy2", &notbuy2ac::buy2); }
};

}  // namespace zv::game
