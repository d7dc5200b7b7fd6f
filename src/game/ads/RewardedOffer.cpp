#include "game/ads/RewardedOffer.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"
#include "sdk/AdNetwork.h"

namespace zv::game {

void RewardedOffer::start() {
  invoke("find", kLookupDelay, [this] {
    if (auto* r = world().findObjectOfType<reklamkontrol>()) reklam = r->object().getRef<reklamkontrol>();
  });
}

// Only through the controller this offer has taken: in its first second a press does nothing, so the
// button must not look as if it would.
bool RewardedOffer::videoReady() const {
  return reklam && reklam->rewardedAd && reklam->rewardedAd->isLoaded();
}

bool RewardedOffer::attached() const {
  return reklam && reklam->rewardAttached(hook_);
}

void RewardedOffer::update() {
  if (auto* button = object().getComponent<Button>()) button->usable = videoReady();
  refill();
}

// The controller loads a new video only when one is asked for while none is ready; with the button
// unusable until one is, that ask has to come from here.
void RewardedOffer::refill() {
  if (!reklam || !reklam->rewardedAd) return;
  RewardedAd& ad = *reklam->rewardedAd;
  if (ad.isLoaded() || ad.isLoading()) return;
  if (auto* network = engine().system<AdNetwork>(); network && network->fullScreenUp()) return;
  double now = engine().time().time;
  if (now < nextRefill_) return;
  nextRefill_ = now + kRefillEvery;
  ad.load(AdRequest{});
}

void RewardedOffer::WatchAd() {
  if (!reklam) return;
  // Held weakly: a reward reported after this offer has gone finds nothing to pay.
  Ref<Component> self(object().sharedComponent(this));
  hook_ = reklam->attachReward([self, this] {
    if (self) HandleUserEarnedReward();
  });
  reklam->UserChoseToWatchAd();
}

void RewardedOffer::onDestroy() {
  if (reklam) reklam->detachReward(hook_);
  hook_ = {};
}

}  // namespace zv::game
