#include "game/modes/drift/Buttonsdrift.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"

namespace zv::game {

void Buttonsdrift::start() {
  auto* ads = world().findObjectOfType<reklamkontrol>();
  reklamcode = ads ? ads->object().getRef<reklamkontrol>() : Ref<reklamkontrol>();
  aciklevel = engine().store().readInt(keys::kDrlevels);
}

void Buttonsdrift::ads() {
  if (!reklamcode) return;
  reklamcode->interstitialAd();
  reklamcode->bannerAdkapa();
}

void Buttonsdrift::Menu() {
  ads();
  engine().scenes().load("Garage");
}

void Buttonsdrift::Restart() {
  ads();
  engine().scenes().load(engine().scenes().currentName());
}

void Buttonsdrift::Next() {
  ads();
  engine().scenes().load(engine().scenes().currentIndex() + 1);
}

void Buttonsdrift::Next2() {
  ads();
  int next = aciklevel + 1;
  if (next > keys::kLevelCount) {
    engine().store().writeInt(keys::kDrlevels, keys::kLevelCount);
    engine().scenes().load("Garage");
    return;
  }
  engine().store().writeInt(keys::kDrlevels, next);
  // By position, so the level setup of the same scene shows the next level.
  engine().scenes().load(engine().scenes().currentIndex());
}

}  // namespace zv::game
