// The rewarded offers' callback on the controller: the last one attached is the only one that pays,
// and taking off a callback that was replaced, or that belonged to a handle thrown away since, leaves
// the one attached now alone (connection ids of two handles can be the same number).
#include <gtest/gtest.h>

#include "game/ads/AdsClasses.h"
#include "game/ads/reklamkontrol.h"
#include "helpers/TestEngine.h"
#include "sdk/AdNetwork.h"

namespace zv::game {
namespace {

TEST(RewardHook, OnlyTheLastAttachedPaysAndStaleDetachesChangeNothing) {
  test::TestEngine t;
  registerAdsClasses(t.engine.registry());
  auto& network = t.engine.addSystem<AdNetwork>(t.engine);
  network.setLatency(0.01);
  ASSERT_TRUE(t.scene(
      R"({"name": "t", "objects": [{"name": "Reklam", "components": [{"class": "reklamkontrol"}]}]})"));
  t.frames(2);
  auto* ads = t.engine.world().findObjectOfType<reklamkontrol>();
  ASSERT_NE(ads, nullptr);
  int first = 0, second = 0, third = 0;
  auto hookFirst = ads->attachReward([&] { ++first; });
  auto hookSecond = ads->attachReward([&] { ++second; });
  EXPECT_FALSE(ads->rewardAttached(hookFirst));
  ads->detachReward(hookFirst);
  EXPECT_TRUE(ads->rewardAttached(hookSecond));

  auto watch = [&] {
    t.frames(2);
    // A video already shown is used up: the request that finds none loads the next one.
    if (!ads->rewardedAd->isLoaded()) {
      ads->UserChoseToWatchAd();
      t.frames(2);
    }
    ads->UserChoseToWatchAd();
    ASSERT_TRUE(network.finishVideo());
    t.frames(2);
  };
  watch();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // The reload throws the handle and its callbacks away; the new handle numbers its own from 1.
  ads->HandleOnAdClosed();
  EXPECT_FALSE(ads->rewardAttached(hookSecond));
  auto hookThird = ads->attachReward([&] { ++third; });
  ASSERT_EQ(hookThird.id, hookFirst.id);
  ads->detachReward(hookFirst);
  ads->detachReward(hookSecond);
  EXPECT_TRUE(ads->rewardAttached(hookThird));
  watch();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 1);

  ads->detachReward(hookThird);
  watch();
  EXPECT_EQ(third, 1);
}

}  // namespace
}  // namespace zv::game
