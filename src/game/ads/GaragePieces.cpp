#include "game/ads/GaragePieces.h"

#include "engine/core/Engine.h"
#include "game/progress/Money.h"

namespace zv::game {

void giftbt::bastı() {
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
