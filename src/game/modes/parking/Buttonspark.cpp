/*
 * Handles the parking result buttons: each one first makes the ad calls, then loads a scene. Only
 * Next2 changes the stored level.
 */
#include "game/modes/parking/Buttonspark.h"

#include "engine/core/Engine.h"
#include "game/ads/reklamkontrol.h"
#include "game/modes/parking/ParkRewards.h"
#include "game/progress/Keys.h"

namespace zv::game {

// Drops any reference set beforehand and looks the ad object up in the world; if there is none,
// ads() does nothing and the buttons still load their scenes.
void Buttonspark::start() {
  reklamcode = Ref<reklamkontrol>();
  if (auto* ads = world().findObjectOfType<reklamkontrol>())
    reklamcode = ads->object().getRef<reklamkontrol>();
}

void Buttonspark::ads() {
  if (!reklamcode) return;
  reklamcode->interstitialAd();
  reklamcode->bannerAdkapa();
}

void Buttonspark::Menu() {
  ads();
  engine().scenes().load("Garage");
}

void Buttonspark::Restart() {
  ads();
  engine().scenes().load(engine().scenes().currentName());
}

// Moves on by scene index and leaves the stored level alone, unlike Next2.
void Buttonspark::Next() {
  ads();
  engine().scenes().load(engine().scenes().currentIndex() + 1);
}

void Buttonspark::Next2() {
  ads();
  ProgressStore& store = engine().store();
  // In 64 bits: a damaged store holding the int32 maximum must not wrap to a negative level.
  const int64_t next = int64_t{store.readInt(keys::kPrklevels)} + 1;
  // Past the last level the store is held at kParkLevelCount, so it never names a level beyond the
  // table.
  if (next > kParkLevelCount) {
    store.writeInt(keys::kPrklevels, kParkLevelCount);
    engine().scenes().load("Garage");
    return;
  }
  // Written before the load, because the reloaded scene picks its level from this key: a stored 4
  // becomes 5 and the same scene lays out level 5.
  store.writeInt(keys::kPrklevels, static_cast<int32_t>(next));
  engine().scenes().load(engine().scenes().currentIndex());
}

void Buttonspark::describe(ClassBuilder<Buttonspark>& b) {
  b.field("reklamcode", &Buttonspark::reklamcode);
  b.op("Menu", &Buttonspark::Menu);
  b.op("Restart", &Buttonspark::Restart);
  b.op("Next", &Buttonspark::Next);
  b.op("Next2", &Buttonspark::Next2);
}

}  // namespace zv::game
