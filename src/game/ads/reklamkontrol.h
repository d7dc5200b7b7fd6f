#pragma once
// The ad controller: the game's one gateway to the ad network. It owns a banner, an interstitial and
// a rewarded video, made when it starts and kept across every scene load (its object, "Reklam", is
// persistent). Everything else reaches it as the one live instance of this class; a caller that finds
// none skips its ad calls.
//
// Failed loads are not watched: an ad that did not load is simply not ready, and the next request for
// it loads again. A request while nothing is ready shows nothing and holds nothing up.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {
class AdNetwork;
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace zv

namespace zv::game {

// A reward callback attached to one rewarded-ad handle.
struct RewardHook {
  std::weak_ptr<RewardedAd> ad;
  int id = 0;
};

class reklamkontrol : public Component {
 public:
  // Handles; the rewarded offers attach their reward callback to rewardedAd before asking for it.
  std::shared_ptr<RewardedAd> rewardedAd;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<BannerView> bannerView;
  // Ad unit identifiers; left empty in the scene, they come from the settings (ads.rewardedId, ...).
  std::string Rewardid;
  std::string interstitialid;
  std::string bannerid;

  static constexpr int kTargetFrameRate = 60;  // frames per second

  void start() override;

  void bannerAdac();
  void bannerAdkapa();
  void interstitialAd();
  void UserChoseToWatchAd();
  // Throws away both full-screen ads and preloads new ones. Not attached to any ad notification.
  void HandleOnAdClosed();
  void HandleOnAdFailedToLoad() { HandleOnAdClosed(); }

  // The rewarded offers' callback: attaching one takes off the one attached before, so at most one
  // offer pays for a reward. Detaching takes the callback off only if it is still the one attached.
  RewardHook attachReward(std::function<void()> onReward);
  void detachReward(const RewardHook& hook);
  bool rewardAttached(const RewardHook& hook) const;

  static void describe(ClassBuilder<reklamkontrol>& b);

 private:
  void makeFullScreenAds();
  AdNetwork* network_ = nullptr;
  RewardHook reward_;
};

}  // namespace zv::game
