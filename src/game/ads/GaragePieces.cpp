#include "game/ads/GaragePieces.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"
#include "game/progress/Money.h"

namespace zv::game {

namespace {
bool giftPaid(ProgressStore& store) {
  return store.readInt(keys::kGiftok) == 1;
}
}  // namespace

void giftbt::start() {
  if (giftPaid(engine().store())) object().setActive(false);
}

void giftbt::bastı() {
  ProgressStore& store = engine().store();
  if (giftPaid(store)) return;
  store.writeInt(keys::kGiftok, 1);
  creditMoney(store, kGrant);
  if (giftcanvas) giftcanvas->setActive(true);
}

void WatchParaVer::Paraverdi() {
  creditMoney(engine().store(), kGrant);
}

void notbuy2ac::onDisable() {
  // Removal hides the object too; a scene being torn down should not bring anything back.
  if (buy2 && !object().removalPending()) buy2->setActive(true);
}

}  // namespace zv::game
