#pragma once
// The ad network stand-in for the phone's advertising SDK. It makes the ad handles the game holds
// (banner views, interstitials, rewarded videos), loads their ads after a latency with a fill
// setting, puts shown ads on screen (AdOverlay) and reports back on the main thread from within the
// frame (afterUpdate). Loads and videos run in real time, so they go on while the game is paused.
//
// Settings (engine.settings()):
//   ads.latency      s, time a load takes (default 1)
//   ads.fill         bool, whether loads bring an ad (default true)
//   ads.videoLength  s, length of a rewarded video (default 5)
//   ads.bannerId, ads.interstitialId, ads.rewardedId   the unit identifiers (test defaults)
// A unit identifier that is empty never fills.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "sdk/AdOverlay.h"
#include "sdk/AdTypes.h"
#include "sdk/BannerView.h"
#include "sdk/FullScreenAd.h"

namespace zv {

class Engine;

class AdNetwork : public EngineSystem {
 public:
  static constexpr double kDefaultLatency = 1.0;      // s
  static constexpr double kDefaultVideoLength = 5.0;  // s
  static constexpr double kMaxSeconds = 3600.0;       // s; longer latencies and videos are cut to it

  explicit AdNetwork(Engine& engine);
  ~AdNetwork() override;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  std::shared_ptr<RewardedAd> makeRewarded(const std::string& unitId);
  std::shared_ptr<InterstitialAd> makeInterstitial(const std::string& unitId);
  std::shared_ptr<BannerView> makeBanner(const std::string& unitId, AdSize size = AdSize::Standard,
                                         AdPosition position = AdPosition::Top);

  // The unit identifier setting of a kind of ad, or its built-in test default.
  std::string unitId(AdKind kind) const;
  static const char* defaultUnitId(AdKind kind);
  // The settings as they are now; a value that is not a number in range falls back to the default.
  double latency() const;      // s
  bool fill() const;           //
  double videoLength() const;  // s
  void setLatency(double seconds);
  void setFill(bool fill);

  // True if that ad is on screen (a banner: loaded and shown; a full-screen ad: up until closed).
  bool onScreen(AdKind kind) const;
  bool fullScreenUp() const { return screen_.up; }
  // Whole seconds left of the video on screen (as its countdown shows), 0 if none is up.
  int videoSecondsLeft() const;

  // Plays the video on screen to its end: the reward is earned, then it closes. False if no
  // rewarded video is up.
  bool finishVideo();
  // Closes the full-screen ad on screen; a video closed before its end pays nothing. False if none.
  bool closeFullScreen();

  void afterUpdate() override;

 private:
  friend class FullScreenAd;
  friend class BannerView;
  struct Screen {
    bool up = false;
    AdKind kind = AdKind::Interstitial;
    std::weak_ptr<FullScreenAd> ad;  // the handle whose ad is up; its callbacks hear of it
    double videoEnd = 0;             // real time (s since start-up) at which the video ends
  };

  double now() const;  // real time, s since start-up
  double loadDueFrom(double start) const;
  bool fills(const std::string& unitId) const;
  // Puts a handle's ready ad on screen; false while another full-screen ad is up.
  bool present(FullScreenAd& ad);
  void endFullScreen(bool playedToEnd);
  // Queues a notification's callbacks; they run in the next afterUpdate.
  void queue(std::vector<std::function<void()>> callbacks);
  void refreshOverlay();

  Engine& engine_;
  std::vector<std::weak_ptr<FullScreenAd>> fullScreenAds_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::vector<std::function<void()>> due_;
  Screen screen_;
  Ref<AdOverlay> overlay_;
};

}  // namespace zv
