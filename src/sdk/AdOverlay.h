#pragma once
// What the ad network stand-in puts on screen, built from the ordinary UI model so the window
// renderer draws it and the player's touches reach its close controls through the normal UI: one
// persistent root object "AdOverlay" (it survives scene loads) with a canvas above every other,
//   Banner                      the strip of a shown banner
//   Interstitial (Title, Close) the full-screen interstitial
//   Rewarded (Title, Countdown, Close) the full-screen video, counting down the seconds left
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"
#include "sdk/AdTypes.h"

namespace zv {

class World;

class AdOverlay : public Component {
 public:
  // Above any canvas a scene uses; the UI keeps taking touches here while the scene's UI is blocked.
  static constexpr int kSortOrder = 30000;

  // Builds the overlay with every part hidden, as a persistent root object.
  static AdOverlay& build(World& world);

  void showBanner(bool on, AdPosition position);
  void showInterstitial(bool on);
  void showVideo(bool on);
  // The number on the video; the text changes only when the number does.
  void setCountdown(int seconds);

  // The close control of the full-screen ads (a video closed this way pays nothing).
  void close();

  static void describe(ClassBuilder<AdOverlay>& b) { b.op("close", &AdOverlay::close); }

 private:
  Ref<GameObject> banner_, interstitial_, video_;
  Ref<UiRect> bannerRect_;
  Ref<Text> countdown_;
  int countdownShown_ = -1;
};

}  // namespace zv
