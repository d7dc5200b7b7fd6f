/*
 * Drives the ad network by simulated frames of 1/60 s, so latencies and video lengths pass without
 * real waiting. An ad goes from load through a wait to ready, and a show then uses it up. The
 * network's own state answers at once, while the overlay objects and the reward callbacks follow
 * on the next frame, which is why many checks run a frame first. Each test gets a fresh engine and
 * network.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

#include "engine/ui/Widgets.h"
#include "helpers/TestEngine.h"
#include "sdk/AdNetwork.h"

namespace zv {
namespace {

// A scene button that counts its presses, to see whether touches get past an overlay.
class Clicks : public Component {
 public:
  int hits = 0;
  void hit() { ++hits; }
  // Registers the method under the name that a button's onClick text refers to.
  static void describe(ClassBuilder<Clicks>& b) { b.op("hit", &Clicks::hit); }
};

class AdNetworkTest : public ::testing::Test {
 protected:
  // The engine holds the network as one of its systems, so its frames advance the ads; the fixture
  // keeps only a reference.
  AdNetworkTest() : net(t.engine.addSystem<AdNetwork>(t.engine)) {}
  // Real time runs at the frame time, whatever the game's time scale.
  void seconds(double s) { t.frames(static_cast<int>(std::lround(s * 60))); }
  GameObject* overlayPart(const char* path) { return t.find(std::string("AdOverlay/") + path); }
  // A part that does not exist counts as hidden, so a false result alone does not prove that the
  // overlay was built.
  bool partShown(const char* path) {
    GameObject* o = overlayPart(path);
    return o && o->activeInHierarchy();
  }
  // What the ad controller does for an interstitial request.
  static void requestInterstitial(InterstitialAd& ad) {
    if (ad.isLoaded()) {
      ad.show();
      return;
    }
    ad.destroy();
    ad.load(AdRequest{});
    // With the load just begun there is nothing to show yet, and the request is not remembered for
    // when it finishes. The ad appears only on a later request.
    ad.show();
  }

  // Must stay declared before net: members are initialised in declaration order, and net is
  // obtained from this engine.
  test::TestEngine t;
  AdNetwork& net;
};

TEST_F(AdNetworkTest, InterstitialRequestsRightAfterLaunchAndInARow) {
  auto ad = net.makeInterstitial(net.unitId(AdKind::Interstitial));
  EXPECT_EQ(ad->unitId(), "zorvanti-interstitial-test");
  ad->load(AdRequest{});
  seconds(0.5);
  requestInterstitial(*ad);  // the load begun at creation has not finished: it starts again
  EXPECT_FALSE(net.onScreen(AdKind::Interstitial));
  // The count covers loads begun, not finished, and destroy does not reset it.
  EXPECT_EQ(ad->loadCount(), 2);
  seconds(1);

  requestInterstitial(*ad);  // the preloaded ad shows
  EXPECT_TRUE(net.onScreen(AdKind::Interstitial));
  EXPECT_FALSE(ad->isLoaded());
  requestInterstitial(*ad);  // none ready: it reloads, the first stays up
  EXPECT_EQ(ad->loadCount(), 3);
  seconds(1);
  // A load runs to its end even while another ad from the same object is on screen.
  EXPECT_TRUE(ad->isLoaded());
  requestInterstitial(*ad);  // one ad at a time: this one waits, still ready
  EXPECT_TRUE(ad->isLoaded());

  ASSERT_TRUE(net.closeFullScreen());
  EXPECT_FALSE(net.onScreen(AdKind::Interstitial));
  requestInterstitial(*ad);  // the third request, once the reload finished, shows an ad
  EXPECT_TRUE(net.onScreen(AdKind::Interstitial));
  // The network already reports the ad as up; the overlay objects catch up in this frame.
  t.frames(1);
  EXPECT_TRUE(partShown("Interstitial"));
  EXPECT_FALSE(partShown("Rewarded"));
}

TEST_F(AdNetworkTest, IsLoadedFollowsLatencyAndFill) {
  struct Row {
    const char* name;
    const char* latency;  // setting text, s; nullptr: the default
    bool fill;
    const char* unitId;
    double wait;  // s after the load
    bool loaded, loading, failed;
  };
  // Waits are turned into whole frames: 2.4 s is 144 frames and falls short of a 2.5 s latency,
  // which needs 150. The text "nan" must not end the load early or fail it; halfway through the
  // default second it is still loading.
  const Row rows[] = {
      {"default latency, halfway", nullptr, true, "u", 0.5, false, true, false},
      {"default latency, done", nullptr, true, "u", 1.0, true, false, false},
      {"longer latency, not yet", "2.5", true, "u", 2.4, false, true, false},
      {"longer latency, done", "2.5", true, "u", 2.5, true, false, false},
      {"no latency", "0", true, "u", 1.0 / 60, true, false, false},
      {"no fill", nullptr, false, "u", 1.0, false, false, true},
      {"no unit identifier", nullptr, true, "", 1.0, false, false, true},
      {"latency not a number", "nan", true, "u", 0.5, false, true, false},
      {"negative latency", "-3", true, "u", 1.0, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.latency) t.engine.settings().set("ads.latency", row.latency);
    net.setFill(row.fill);
    auto ad = net.makeRewarded(row.unitId);
    int failures = 0;
    ad->onFailedToLoad([&] { ++failures; });
    EXPECT_FALSE(ad->isLoaded());
    ad->load(AdRequest{});
    // Holds for every row, even with zero latency, no fill or an empty unit identifier: the
    // outcome arrives in a later frame, never inside load.
    EXPECT_TRUE(ad->isLoading());
    seconds(row.wait);
    EXPECT_EQ(ad->isLoaded(), row.loaded);
    EXPECT_EQ(ad->isLoading(), row.loading);
    EXPECT_EQ(failures, row.failed ? 1 : 0);
    // Rows without a latency of their own set nothing, so the one second they rely on is put back
    // here.
    t.engine.settings().set("ads.latency", "1");
  }
}

TEST_F(AdNetworkTest, AShownAdIsNoLongerLoaded) {
  auto ad = net.makeRewarded("u");
  ad->load(AdRequest{});
  seconds(1);
  ad->show();
  EXPECT_TRUE(net.onScreen(AdKind::Rewarded));
  EXPECT_FALSE(ad->isLoaded());
  ad->show();  // nothing ready: nothing changes
  EXPECT_TRUE(net.closeFullScreen());
  // The second show was not queued behind the first ad, and a used ad cannot be shown again
  // without a new load.
  ad->show();
  EXPECT_FALSE(net.fullScreenUp());
}

TEST_F(AdNetworkTest, DestroyReleasesTheAdAndALaterLoadBringsANewOne) {
  auto ad = net.makeInterstitial("u");
  ad->load(AdRequest{});
  seconds(0.5);
  ad->destroy();  // drops the load under way
  // The dropped load would have finished 1 s after it began; 1.5 s have passed by now, so it can
  // no longer arrive late.
  seconds(1);
  EXPECT_FALSE(ad->isLoaded());

  ad->load(AdRequest{});
  seconds(1);
  ASSERT_TRUE(ad->isLoaded());
  ad->destroy();
  EXPECT_FALSE(ad->isLoaded());
  ad->show();
  EXPECT_FALSE(net.fullScreenUp());

  ad->load(AdRequest{});
  seconds(1);
  ad->show();
  EXPECT_TRUE(net.onScreen(AdKind::Interstitial));
  // One count for each load call, including the one dropped halfway and the one whose ad was
  // destroyed unseen.
  EXPECT_EQ(ad->loadCount(), 3);
  ad->destroy();  // the ad on screen stays until it is closed
  EXPECT_TRUE(net.onScreen(AdKind::Interstitial));
}

TEST_F(AdNetworkTest, BannerShowsOnlyLoadedAndShownAndCountsItsLoads) {
  auto banner = net.makeBanner(net.unitId(AdKind::Banner));
  EXPECT_EQ(banner->position(), AdPosition::Top);
  banner->destroy();  // hiding when none shows: no effect
  banner->show();
  seconds(2);
  EXPECT_FALSE(net.onScreen(AdKind::Banner));  // shown but never loaded

  // The controller's "show banner": a fresh request, a load, a show; twice without hiding.
  for (int i = 0; i < 2; ++i) {
    banner->load(AdRequest{});
    // Unlike an interstitial, a banner remembers that it was asked to show and appears by itself
    // once its load finishes.
    banner->show();
  }
  EXPECT_EQ(banner->loadCount(), 2);
  EXPECT_FALSE(net.onScreen(AdKind::Banner));
  seconds(1);
  EXPECT_TRUE(net.onScreen(AdKind::Banner));
  EXPECT_TRUE(partShown("Banner"));
  ASSERT_NE(overlayPart("Banner")->getComponent<UiRect>(), nullptr);
  // The top position means the banner's rectangle starts at y 0.
  EXPECT_EQ(overlayPart("Banner")->getComponent<UiRect>()->y, 0);

  banner->destroy();
  t.frames(1);
  EXPECT_FALSE(net.onScreen(AdKind::Banner));
  EXPECT_FALSE(partShown("Banner"));
  // Destroying dropped both the loaded banner and its place on screen, so it takes a new load and
  // a wait to bring it back.
  banner->load(AdRequest{});
  banner->show();
  seconds(1);
  EXPECT_TRUE(net.onScreen(AdKind::Banner));
  EXPECT_EQ(banner->loadCount(), 3);
}

TEST_F(AdNetworkTest, RewardOnlyWhenTheVideoPlaysToItsEnd) {
  enum class End { Plays, Finish, CloseEarly, CloseAtLastSecond };
  struct Row {
    const char* name;
    End end;
    int rewards;
  };
  const Row rows[] = {
      {"plays to its end", End::Plays, 1},
      {"finished by the script", End::Finish, 1},
      {"closed early", End::CloseEarly, 0},
      {"closed in its last second", End::CloseAtLastSecond, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto ad = net.makeRewarded("u");
    int rewards = 0, closes = 0;
    ad->onRewardEarned([&] { ++rewards; });
    ad->onClosed([&] { ++closes; });
    ad->load(AdRequest{});
    seconds(1);
    ad->show();
    t.frames(1);
    ASSERT_TRUE(partShown("Rewarded"));
    // The countdown rounds up: one frame into the five-second video it still reads 5, and after
    // another 60 frames, with just under 4 s left, it reads 4.
    EXPECT_EQ(overlayPart("Rewarded/Countdown")->getComponent<Text>()->text, "5");
    seconds(1);
    EXPECT_EQ(overlayPart("Rewarded/Countdown")->getComponent<Text>()->text, "4");
    switch (row.end) {
      case End::Plays:
        seconds(4);
        break;
      case End::Finish:
        EXPECT_TRUE(net.finishVideo());
        break;
      case End::CloseEarly:
        EXPECT_TRUE(net.closeFullScreen());
        break;
      case End::CloseAtLastSecond:
        // 3.9 s is 234 frames, which with the 61 already run makes 295 of the video's 300. A
        // fraction of a second is left, shown as 1, and closing now still earns nothing.
        seconds(3.9);
        EXPECT_TRUE(net.onScreen(AdKind::Rewarded));
        EXPECT_EQ(net.videoSecondsLeft(), 1);
        EXPECT_TRUE(net.closeFullScreen());
        break;
    }
    t.frames(1);
    EXPECT_FALSE(net.onScreen(AdKind::Rewarded));
    EXPECT_FALSE(partShown("Rewarded"));
    EXPECT_FALSE(t.engine.ui().blocked());
    EXPECT_EQ(rewards, row.rewards);
    // Closing is reported once whichever way the video ended, with or without a reward.
    EXPECT_EQ(closes, 1);
    // Longer than a whole video, so a reward given twice would show up by now.
    seconds(6);
    EXPECT_EQ(rewards, row.rewards);  // once per earned reward
  }
}

TEST_F(AdNetworkTest, RewardCallbacksRunOnTheMainThreadFromTheFrame) {
  auto ad = net.makeRewarded("u");
  std::thread::id main = std::this_thread::get_id();
  int first = 0, second = 0, removed = 0;
  uint64_t frameOfReward = 0;
  ad->onRewardEarned([&] {
    ++first;
    frameOfReward = t.engine.time().frameCount;
    EXPECT_EQ(std::this_thread::get_id(), main);
  });
  ad->onRewardEarned([&] { ++second; });
  int gone = ad->onRewardEarned([&] { ++removed; });
  // Disconnecting succeeds once for each handle; the second try finds nothing to remove. The other
  // two handlers stay connected.
  EXPECT_TRUE(ad->disconnect(gone));
  EXPECT_FALSE(ad->disconnect(gone));
  ad->load(AdRequest{});
  seconds(1);
  ad->show();
  ASSERT_TRUE(net.finishVideo());
  EXPECT_EQ(first, 0);  // not from inside the call: from the next frame
  uint64_t before = t.engine.time().frameCount;
  t.frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(removed, 0);
  // The frame counter has already advanced when the callbacks run, so they see the number of the
  // frame that delivers them.
  EXPECT_EQ(frameOfReward, before + 1);
}

TEST_F(AdNetworkTest, OnlyTheCloseControlTakesTouchesWhileAFullScreenAdIsUp) {
  // The class must be registered before the scene text that names it is loaded.
  t.engine.registry().add<Clicks>("Clicks");
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [
      {"name": "Canvas", "components": [{"class": "Canvas", "sortOrder": 100}], "children": [
        {"name": "Under", "rect": [0, 0, 1920, 1080], "components": [
          {"class": "Clicks"}, {"class": "Button", "onClick": ["Canvas/Under.hit"]}]}]}]})"));
  auto* clicks = t.find("Canvas/Under")->getComponent<Clicks>();
  // Press and release each get a frame of their own so that the interface sees both; the touch
  // number only has to match between them.
  auto tap = [&](Vec2 p) {
    t.engine.input().touchDown(7, p);
    t.frames(1);
    t.engine.input().touchUp(7);
    t.frames(1);
  };
  auto ad = net.makeInterstitial("u");
  ad->load(AdRequest{});
  seconds(1);
  ad->show();
  t.frames(1);
  // Read after a frame with the ad up, so that the overlay is in place when its close control is
  // measured.
  Rect close = screenRect(*overlayPart("Interstitial/Close"));
  tap({960, 540});
  EXPECT_EQ(clicks->hits, 0);
  EXPECT_TRUE(net.onScreen(AdKind::Interstitial));
  tap(close.center());
  EXPECT_FALSE(net.onScreen(AdKind::Interstitial));
  // The tap that closes the ad must not also press the button beneath, which covers the whole 1920
  // × 1080 area.
  EXPECT_EQ(clicks->hits, 0);
  // The same tap as before now counts, so it was the ad that held it back and not a miss.
  tap({960, 540});
  EXPECT_EQ(clicks->hits, 1);
}

TEST_F(AdNetworkTest, OverlaysStayUpAcrossSceneLoads) {
  auto banner = net.makeBanner("b");
  auto ad = net.makeRewarded("r");
  int rewards = 0;
  ad->onRewardEarned([&] { ++rewards; });
  banner->load(AdRequest{});
  banner->show();
  ad->load(AdRequest{});
  seconds(1);
  ad->show();
  ASSERT_TRUE(t.scene(R"({"name": "Next", "objects": [{"name": "Ground"}]})"));
  seconds(1);
  EXPECT_TRUE(partShown("Banner"));
  EXPECT_TRUE(partShown("Rewarded"));
  // With the second already run in the new scene this completes the five-second video begun in the
  // old one, so the timer and the reward handler both outlive the switch.
  seconds(4);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(net.onScreen(AdKind::Banner));
}

}  // namespace
}  // namespace zv
