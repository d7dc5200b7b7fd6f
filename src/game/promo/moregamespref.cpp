/*
 * Counts the menu's starts in the progress store to decide when the two prompts appear, and
 * handles their buttons. The rating reward, its paid-once flag and the review flow meet in
 * paraver, while start reads the same flag to stop the rating prompt.
 */
#include "game/promo/moregamespref.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"
#include "game/progress/Money.h"
#include "sdk/UrlService.h"

namespace zv::game {

namespace {
constexpr const char* kDefaultDeveloperUrl = "market://search?q=pub:Zorvanti";

}  // namespace

void moregamespref::start() {
  // A URL set on the component wins over the setting, and the setting over the built-in default.
  if (developerURL.empty())
    developerURL = engine().settings().getString("links.developer", kDefaultDeveloperUrl);
  if (!rmanager)
    if (auto* m = world().findObjectOfType<RManager>()) rmanager = m->object().getRef<RManager>();
  ProgressStore& store = engine().store();
  int moregame = store.readInt(keys::kMoregame) + 1;
  int rateus = store.readInt(keys::kRateus) + 1;
  store.writeInt(keys::kMoregame, moregame);
  store.writeInt(keys::kRateus, rateus);
  // The stored count runs 0, 1, 2; the third start shows the prompt and resets it.
  if (moregame == 3) {
    setShown(moregameimage, true);
    store.writeInt(keys::kMoregame, 0);
  } else {
    setShown(moregameimage, false);
  }
  // Once the flag is set, the rating prompt's visibility is no longer touched here.
  if (store.readInt(keys::kRateok) != 0) return;
  if (rateus == 2) {
    setShown(rateusimage, true);
    store.writeInt(keys::kRateus, 0);
  } else {
    setShown(rateusimage, false);
  }
}

void moregamespref::linkgir() {
  setShown(moregameimage, false);
  engine().store().writeInt(keys::kMoregameok, 1);
  if (auto* urls = engine().system<UrlService>()) urls->open(developerURL);
}

void moregamespref::rateokgir() {
  // Sets the flag without paying, so a later paraver pays nothing.
  engine().store().writeInt(keys::kRateok, 1);
}

void moregamespref::paraver() {
  ProgressStore& store = engine().store();
  // The reward is for agreeing to rate, once: a second press only runs the review again.
  if (store.readInt(keys::kRateok) == 0 && !moneyprefabname.empty()) {
    if (moneyprefabname == keys::kParas) {
      creditMoney(store, kRatingReward);
    } else {
      // Added in 64 bits so the sum cannot wrap; anything above 2147483647 is stored as that.
      int64_t sum = static_cast<int64_t>(store.readInt(moneyprefabname)) + kRatingReward;
      store.writeInt(moneyprefabname, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    }
  }
  // Must follow the reward check, which reads this flag. It is set even when no money key is
  // named.
  store.writeInt(keys::kRateok, 1);
  if (!rmanager)
    if (auto* m = world().findObjectOfType<RManager>()) rmanager = m->object().getRef<RManager>();
  if (rmanager) rmanager->btnbas();
}

void moregamespref::moregamekapa() {
  setShown(moregameimage, false);
}

void moregamespref::rateuskapa() {
  setShown(rateusimage, false);
}

}  // namespace zv::game
