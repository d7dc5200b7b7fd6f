#pragma once
// Ad shortcuts for scene buttons. It takes the controller from the object named "Reklam" half a
// second after it starts; until then, or without a controller, its operations do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/ads/reklamkontrol.h"

namespace zv::game {

class geciscek : public Component {
 public:
  Ref<reklamkontrol> reklam;

  static constexpr double kLookupDelay = 0.5;  // s

  void start() override;
  // An interstitial, then the banner goes.
  void ac();
  void banneracs();
  void bannerAdkapa();

  static void describe(ClassBuilder<geciscek>& b) {
    b.field("reklam", &geciscek::reklam);
    b.op("ac", &geciscek::ac);
    b.op("banneracs", &geciscek::banneracs);
    b.op("bannerAdkapa", &geciscek::bannerAdkapa);
  }
};

}  // namespace zv::game
