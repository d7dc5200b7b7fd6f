/*
 * Feeds script lines to a ScriptRunner whose engine holds an AdNetwork, and makes the ads
 * themselves in C++. An accepted line returns an empty string and a refused one returns text. The
 * tests move time on with `wait` and `frames` lines, so an ad's load and its reward show up after
 * such a line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/script/ScriptRunner.h"
#include "helpers/TestEngine.h"
#include "sdk/AdNetwork.h"

namespace zv {
namespace {

class AdCommandsTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order: `t` must exist before `net` refers into it, and
  // `out_` must get its null before out() stores the temporary file there for `runner`. Declared
  // after `runner`, `out_` would be reset to null and the file left open.
  AdCommandsTest() : net(t.engine.addSystem<AdNetwork>(t.engine)), runner(t.engine, out()) {}
  ~AdCommandsTest() override {
    if (out_) std::fclose(out_);
  }
  std::FILE* out() { return out_ = std::tmpfile(); }
  // Runs an `expect` line; true if it passed.
  bool check(const std::string& line) {
    // An expectation that does not hold still returns an empty string, so the pass count is what
    // tells the two results apart.
    int before = runner.passed();
    EXPECT_EQ(runner.runLine("expect " + line), "") << line;
    return runner.passed() == before + 1;
  }

  test::TestEngine t;
  AdNetwork& net;
  std::FILE* out_ = nullptr;
  app::ScriptRunner runner;
};

TEST_F(AdCommandsTest, SettingsAndBadArguments) {
  EXPECT_EQ(runner.runLine("ads latency 0.25"), "");
  EXPECT_DOUBLE_EQ(net.latency(), 0.25);
  EXPECT_EQ(runner.runLine("ads fill off"), "");
  EXPECT_FALSE(net.fill());
  EXPECT_EQ(runner.runLine("ads fill on"), "");
  EXPECT_TRUE(net.fill());
  for (const char* bad : {"ads", "ads latency -1", "ads latency soon", "ads latency 1e9", "ads fill maybe",
                          "ads finish", "ads skip", "ads finish now", "expect ad popup", "expect ad"})
    EXPECT_NE(runner.runLine(bad), "") << bad;
  EXPECT_DOUBLE_EQ(net.latency(), 0.25);
}

TEST_F(AdCommandsTest, ChecksSeeWhatIsOnScreenAndFinishPays) {
  EXPECT_EQ(runner.runLine("ads latency 0.5"), "");
  auto banner = net.makeBanner("b");
  auto video = net.makeRewarded("r");
  int rewards = 0;
  video->onRewardEarned([&] { ++rewards; });
  banner->load(AdRequest{});
  banner->show();
  video->load(AdRequest{});
  EXPECT_TRUE(check("no ad banner"));
  // Covers the 0.5 s latency: the banner, shown before it had loaded, now appears.
  runner.runLine("wait 0.5");
  video->show();
  EXPECT_TRUE(check("ad banner"));
  EXPECT_TRUE(check("ad rewarded"));
  EXPECT_TRUE(check("no ad interstitial"));
  EXPECT_FALSE(check("no ad rewarded"));

  EXPECT_EQ(runner.runLine("ads skip"), "");
  runner.runLine("frames 1");
  EXPECT_EQ(rewards, 0);

  video->load(AdRequest{});
  runner.runLine("wait 0.5");
  video->show();
  EXPECT_EQ(runner.runLine("ads finish"), "");
  runner.runLine("frames 1");
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(check("no ad rewarded"));
  EXPECT_TRUE(check("ad banner"));
}

TEST_F(AdCommandsTest, SkipClosesAnInterstitialButFinishWantsAVideo) {
  auto ad = net.makeInterstitial("i");
  ad->load(AdRequest{});
  runner.runLine("wait 1");
  ad->show();
  // A refused finish also leaves the interstitial open for the skip below.
  EXPECT_NE(runner.runLine("ads finish"), "");
  EXPECT_TRUE(check("ad interstitial"));
  EXPECT_EQ(runner.runLine("ads skip"), "");
  EXPECT_TRUE(check("no ad interstitial"));
}

}  // namespace
}  // namespace zv
