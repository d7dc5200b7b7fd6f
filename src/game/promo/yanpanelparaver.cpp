/*
 * Each reward button has one stored press count, and both its look and its payment follow from
 * that number. start() draws the button or its mark from the count, while rewardPress() pays,
 * swaps the two and moves the count on. The link buttons run apart from this and open the
 * addresses that awake() filled in.
 */
#include "game/promo/yanpanelparaver.h"

#include "engine/core/Engine.h"
#include "game/menu/SocialLinks.h"
#include "game/progress/Keys.h"
#include "game/progress/Money.h"
#include "sdk/UrlService.h"

namespace zv::game {

namespace {

void showPaid(ProgressStore& store, std::string_view key, const Ref<GameObject>& button,
              const Ref<GameObject>& mark) {
  // The press that finds 1 pays and then stores 2, so 0 and 1 mean unpaid and 2 or more means
  // paid.
  bool paid = store.readInt(key) >= 2;
  setShown(button, !paid);
  setShown(mark, paid);
}

}  // namespace

void yanpanelparaver::awake() {
  if (instagram.empty()) instagram = socialLinkAddress(engine(), SocialLink::Instagram);
  if (youtube.empty()) youtube = socialLinkAddress(engine(), SocialLink::Youtube);
  if (website.empty()) website = socialLinkAddress(engine(), SocialLink::Web);
}

void yanpanelparaver::start() {
  ProgressStore& store = engine().store();
  showPaid(store, keys::kInstapara, instagrampara, instagramokey);
  showPaid(store, keys::kYoutubepara, youtubepara, youtubeokey);
}

void yanpanelparaver::rewardPress(std::string_view key, const Ref<GameObject>& button,
                                  const Ref<GameObject>& mark) {
  ProgressStore& store = engine().store();
  int presses = store.readInt(key);
  // The first press only counts (the player is sent to the page); the one that finds 1 pays.
  if (presses == 1) {
    creditMoney(store, kSocialReward);
    setShown(button, false);
    setShown(mark, true);
  }
  // Counting on past 2 keeps the value from being 1 again, so no second payment follows. At
  // INT32_MAX it stays put, because adding 1 would overflow.
  if (presses < INT32_MAX) store.writeInt(key, presses + 1);
}

void yanpanelparaver::intaparasay() {
  rewardPress(keys::kInstapara, instagrampara, instagramokey);
}

void yanpanelparaver::youtubeparasay() {
  rewardPress(keys::kYoutubepara, youtubepara, youtubeokey);
}

void yanpanelparaver::open(const std::string& url) {
  if (auto* urls = engine().system<UrlService>()) urls->open(url);
}

void yanpanelparaver::instalink() {
  open(instagram);
}

void yanpanelparaver::youtubelink() {
  open(youtube);
}

void yanpanelparaver::weblink() {
  open(website);
}

}  // namespace zv::game
