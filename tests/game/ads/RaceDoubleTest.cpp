// The race's double, pressed on its result panel without a video: the panel's reward once more, so
// the race leaves the player with exactly twice it. The race display is a small stand-in here with
// the fields the effect reads.
#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "game/ads/AdsClasses.h"
#include "game/ads/DoubleEffects.h"
#include "helpers/TestEngine.h"

namespace zv::game {
namespace {

// Each test loads a cut-down result panel, lets one frame run so that watchad2race starts, then
// calls WatchAd2 directly. This type is local to the test, so the effect can reach its fields only
// through the names described here, and they must match the scene text. The outcome is read from
// the paras key in the store, the panel's two texts, and which objects remain a frame later.
class RaceDisplay : public Component {
 public:
  float money = 0;
  Ref<Text> totalmoney, givemoneytex;
  static void describe(ClassBuilder<RaceDisplay>& b) {
    b.field("money", &RaceDisplay::money);
    b.field("totalmoney", &RaceDisplay::totalmoney);
    b.field("givemoneytex", &RaceDisplay::givemoneytex);
  }
};

class RaceDouble : public ::testing::Test {
 protected:
  RaceDouble() {
    registerAdsClasses(t.engine.registry());
    t.engine.registry().add<RaceDisplay>("Paraverrace");
  }
  // std::to_string writes six decimals, so 250.7f enters the scene as 250.699997, which still cuts
  // down to 250.
  bool panel(float money) {
    return t.scene(R"({"name": "race", "objects": [{"name": "CanvasFinish", "components": [
        {"class": "Paraverrace", "money": )" +
                   std::to_string(money) +
                   R"(, "totalmoney": "CanvasFinish/Money", "givemoneytex": "CanvasFinish/Reward"}],
      "children": [{"name": "Money", "components": [{"class": "Text"}]},
                   {"name": "Reward", "components": [{"class": "Text"}]},
                   {"name": "Double", "components": [{"class": "watchad2race"}]}]}]})");
  }
  std::string text(const char* path) { return t.find(path)->getComponent<Text>()->text; }
  test::TestEngine t;
};

TEST_F(RaceDouble, PaysTheWholeRewardOnceMoreAndShowsTwiceIt) {
  struct Case {
    float money;
    int paid;
    const char* shown;
  };
  // The fraction is dropped before doubling: 250.7 pays 250 and shows +500, where doubling first
  // would give 501. All cases share one engine and store, so each pass loads a fresh panel and
  // sets paras back to 1000.
  for (Case c : {Case{1500, 1500, "+3000"}, Case{250.7f, 250, "+500"}, Case{0.9f, 0, "+0"}}) {
    ASSERT_TRUE(panel(c.money));
    t.engine.store().writeInt("paras", 1000);
    t.frames(1);
    auto* effect = t.find("CanvasFinish/Double")->getComponent<watchad2race>();
    EXPECT_EQ(effect->givesa, 2 * c.paid) << "taken as it starts";
    effect->WatchAd2();
    // Pressed again before the button has gone: nothing more.
    effect->WatchAd2();
    EXPECT_EQ(t.engine.store().readInt("paras"), 1000 + c.paid) << c.money;
    EXPECT_EQ(text("CanvasFinish/Money"), std::to_string(1000 + c.paid));
    EXPECT_EQ(text("CanvasFinish/Reward"), c.shown);
    // Removal shows only after another frame, which is why both presses above still reach a live
    // effect.
    t.frames(1);
    EXPECT_EQ(t.find("CanvasFinish/Double"), nullptr) << "the button goes";
    EXPECT_EQ(t.find("CanvasFinish")->getComponent("Paraverrace"), nullptr) << "its count stops";
  }
}

TEST_F(RaceDouble, WithoutItsDisplayItPaysNothing) {
  ASSERT_TRUE(t.scene(R"({"name": "race", "objects": [{"name": "CanvasFinish", "children": [
      {"name": "Double", "components": [{"class": "watchad2race"}]}]}]})"));
  t.engine.store().writeInt("paras", 1000);
  t.frames(1);
  t.find("CanvasFinish/Double")->getComponent<watchad2race>()->WatchAd2();
  t.frames(1);
  EXPECT_EQ(t.engine.store().readInt("paras"), 1000);
  // A press that cannot pay leaves the button in place and logs an error.
  EXPECT_NE(t.find("CanvasFinish/Double"), nullptr);
  EXPECT_TRUE(t.engine.log().seen("error"));
}

}  // namespace
}  // namespace zv::game
