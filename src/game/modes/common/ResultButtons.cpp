#include "game/modes/common/ResultButtons.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "game/SceneNames.h"
#include "game/ads/reklamkontrol.h"
#include "game/progress/Keys.h"

namespace zv::game {

void ResultButtons::start() {
  reklamcode = Ref<reklamkontrol>();
  if (auto* found = world().findObjectOfType<reklamkontrol>())
    reklamcode = found->object().getRef<reklamkontrol>();
}

int ResultButtons::levelPlaying() const {
  return engine().store().readInt(levelKey_);
}

void ResultButtons::ads() {
  if (!reklamcode) return;
  reklamcode->interstitialAd();
  reklamcode->bannerAdkapa();
}

void ResultButtons::Menu() {
  ads();
  engine().scenes().load(std::string(scenes::kGarage));
}

void ResultButtons::Restart() {
  ads();
  engine().scenes().load(engine().scenes().currentName());
}

void ResultButtons::Next() {
  ads();
  engine().scenes().load(engine().scenes().currentIndex() + 1);
}

void ResultButtons::Next2() {
  ads();
  ProgressStore& store = engine().store();
  // In 64 bits: a damaged store holding the int32 maximum must not wrap to a negative level.
  const int64_t next = int64_t{levelPlaying()} + 1;
  if (next > levelCount_) {
    store.writeInt(levelKey_, levelCount_);
    engine().scenes().load(std::string(scenes::kGarage));
    return;
  }
  store.writeInt(levelKey_, static_cast<int32_t>(next));
  // By position, so the level setup of the same scene shows the next level.
  engine().scenes().load(engine().scenes().currentIndex());
}

}  // namespace zv::game
