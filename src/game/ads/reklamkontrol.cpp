/*
 * Creates the three ad handles at start and serves show requests from them, loading again when a
 * full-screen ad is not ready. Without an ad network the handles stay null, and the operations
 * return without doing anything. One reward callback at a time is tracked by its ad handle and
 * connection id, so replacing the rewarded ad also ends the attachment.
 */
#include "game/ads/reklamkontrol.h"

#include "engine/core/Engine.h"
#include "sdk/AdNetwork.h"

namespace zv::game {

void reklamkontrol::start() {
  engine().app().setTargetFrameRate(kTargetFrameRate);
  network_ = engine().system<AdNetwork>();
  if (!network_) {
    engine().log().write("reklam", "no ad network; ads are off");
  } else {
    // Identifiers must be settled before the handles are made; the full-screen ones are used again
    // whenever those ads are remade.
    if (Rewardid.empty()) Rewardid = network_->unitId(AdKind::Rewarded);
    if (interstitialid.empty()) interstitialid = network_->unitId(AdKind::Interstitial);
    if (bannerid.empty()) bannerid = network_->unitId(AdKind::Banner);
    rewardedAd = network_->makeRewarded(Rewardid);
    interstitial = network_->makeInterstitial(interstitialid);
    bannerView = network_->makeBanner(bannerid, AdSize::Standard, AdPosition::Top);
    // The banner is not loaded until it is first shown.
    rewardedAd->load(AdRequest{});
    interstitial->load(AdRequest{});
  }
  // Done even without a network, so the controller outlives its scene either way.
  object().setPersistent();
}

// Needs a non-null network_, which the caller checks. The banner keeps its handle.
void reklamkontrol::makeFullScreenAds() {
  rewardedAd = network_->makeRewarded(Rewardid);
  interstitial = network_->makeInterstitial(interstitialid);
}

void reklamkontrol::bannerAdac() {
  if (!bannerView) return;
  // Every show brings a fresh banner into the same view.
  bannerView->load(AdRequest{});
  bannerView->show();
}

void reklamkontrol::bannerAdkapa() {
  // The handle itself is kept, so bannerAdac can load into it again.
  if (bannerView) bannerView->destroy();
}

void reklamkontrol::interstitialAd() {
  if (!interstitial) return;
  if (interstitial->isLoaded()) {
    interstitial->show();
    return;
  }
  interstitial->destroy();
  interstitial->load(AdRequest{});
  // Not ready yet, so this shows nothing; the load serves the next request.
  interstitial->show();
}

void reklamkontrol::UserChoseToWatchAd() {
  if (!rewardedAd) return;
  if (rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  // Not destroyed first: the reward callbacks already attached stay on the handle.
  rewardedAd->load(AdRequest{});
  rewardedAd->show();
}

void reklamkontrol::HandleOnAdClosed() {
  // Null before start and when there is no ad network; there is nothing to remake then.
  if (!network_) return;
  if (interstitial) interstitial->destroy();
  if (rewardedAd) rewardedAd->destroy();
  // Reward callbacks attached to the old rewarded ad go with it.
  makeFullScreenAds();
  interstitial->load(AdRequest{});
  rewardedAd->load(AdRequest{});
}

RewardHook reklamkontrol::attachReward(std::function<void()> onReward) {
  if (!rewardedAd) return {};
  // Must come before reward_ is overwritten, or the old callback's id would be lost and it would
  // stay connected.
  detachReward(reward_);
  reward_ = {rewardedAd, rewardedAd->onRewardEarned(std::move(onReward))};
  return reward_;
}

void reklamkontrol::detachReward(const RewardHook& hook) {
  if (!rewardAttached(hook)) return;
  // The id is read before reward_ is cleared: attachReward passes reward_ itself, so hook may be
  // that very object.
  if (auto ad = hook.ad.lock()) ad->disconnect(hook.id);
  reward_ = {};
}

// Both the handle and the id must match. If one offer's hook has id 3 and a later offer attached
// id 4, the first offer's detach finds 3 != 4 and leaves the newer callback alone. An empty hook
// never matches, since its weak pointer locks to null.
bool reklamkontrol::rewardAttached(const RewardHook& hook) const {
  auto ad = hook.ad.lock();
  return ad && hook.id != 0 && ad == reward_.ad.lock() && hook.id == reward_.id;
}

void reklamkontrol::describe(ClassBuilder<reklamkontrol>& b) {
  b.field("Rewardid", &reklamkontrol::Rewardid);
  b.field("interstitialid", &reklamkontrol::interstitialid);
  b.field("bannerid", &reklamkontrol::bannerid);
  b.op("bannerAdac", &reklamkontrol::bannerAdac);
  b.op("bannerAdkapa", &reklamkontrol::bannerAdkapa);
  b.op("interstitialAd", &reklamkontrol::interstitialAd);
  b.op("UserChoseToWatchAd", &reklamkontrol::UserChoseToWatchAd);
  b.op("HandleOnAdClosed", &reklamkontrol::HandleOnAdClosed);
  b.op("HandleOnAdFailedToLoad", &reklamkontrol::HandleOnAdFailedToLoad);
  // What the handles are doing, for scripts and tests.
  b.readOnly("bannerLoads",
             [](const reklamkontrol& r) { return r.bannerView ? r.bannerView->loadCount() : 0; });
  b.readOnly("interstitialLoads",
             [](const reklamkontrol& r) { return r.interstitial ? r.interstitial->loadCount() : 0; });
  b.readOnly("rewardedLoads",
             [](const reklamkontrol& r) { return r.rewardedAd ? r.rewardedAd->loadCount() : 0; });
  b.readOnly("interstitialReady",
             [](const reklamkontrol& r) { return r.interstitial && r.interstitial->isLoaded(); });
  b.readOnly("rewardedReady",
             [](const reklamkontrol& r) { return r.rewardedAd && r.rewardedAd->isLoaded(); });
}

}  // namespace zv::game
