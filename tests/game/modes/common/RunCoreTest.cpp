// The run core on a bare test mode: the phases a run goes through, the hit counter's grace and limit,
// the two outcomes the rewarded offers reach (continue once lost, pay again once after a win), and the
// start countdowns that hold every car until their release.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"
#include "game/ingame/StartCount.h"
#include "game/modes/common/RunCore.h"
#include "game/modes/race/StartCountRace.h"
#include "game/progress/Keys.h"
#include "helpers/TestEngine.h"
#include "vehicle/CarTestKit.h"
#include "vehicle/look/CarLamps.h"

namespace zv::game {
namespace {

// A mode with no car and no scene contract: it only forwards to the core.
class TestRun : public RunCore {
 public:
  TestRun()
      : RunCore(
            RunRules{.hitLimit = 2, .hitGrace = 3, .hitsAfterFinish = false, .hitLimitReason = "two hits"}) {}
  void start() override { beginRun(); }
  void update() override {
    stepHitClock(static_cast<float>(engine().time().dt()));
    checkHitLimit();
  }
  void onCollisionEnter(const Contact&) override { countHit(); }
  void won(int32_t amount) {
    win();
    pay(amount);
  }
  int lostSteps = 0;
  int continuedSteps = 0;

 private:
  CarController* runCar() const override { return nullptr; }
  void onLost() override { ++lostSteps; }
  void onContinued() override { ++continuedSteps; }
};

class RunCoreTest : public ::testing::Test {
 protected:
  RunCoreTest() {
    t.engine.registry().add<TestRun>("TestRun");
    EXPECT_TRUE(t.scene(R"js({"name": "s", "objects": [
        {"name": "Over", "active": false}, {"name": "Done", "active": false},
        {"name": "Hits", "components": [{"class": "Text"}]}, {"name": "Why", "components": [{"class": "Text"}]},
        {"name": "Car", "components": [{"class": "TestRun"}]}]})js"));
    run = t.find("Car")->getComponent<TestRun>();
    run->CanvasOver = t.find("Over")->shared_from_this();
    run->CanvasFinish = t.find("Done")->shared_from_this();
    run->LifeLabel = t.find("Hits")->getRef<Text>();
    run->reasonText = t.find("Why")->getRef<Text>();
    t.frames(1);
  }
  void hit() { run->onCollisionEnter(Contact{}); }
  int paras() { return t.engine.store().readInt(keys::kParas); }
  std::string hitsLabel() { return t.find("Hits")->getComponent<Text>()->text; }
  std::string whyLabel() { return t.find("Why")->getComponent<Text>()->text; }

  test::TestEngine t;
  TestRun* run = nullptr;
};

TEST_F(RunCoreTest, HitsInsideTheGraceCountOnceAndTheLimitLoses) {
  EXPECT_EQ(run->phase(), RunPhase::Driving);  // no countdown in the scene
  hit();
  hit();  // same grace period
  EXPECT_EQ(run->crash, 1);
  t.frames(181);  // a little over 3 s
  EXPECT_FALSE(run->crashed);
  hit();
  t.frames(1);
  EXPECT_EQ(run->phase(), RunPhase::Lost);
  EXPECT_TRUE(run->gameoverf);
  EXPECT_EQ(run->crash, 0);       // counted again from nothing after the loss
  EXPECT_EQ(hitsLabel(), "2/2");  // ...but the lost panel keeps the count that lost it
  EXPECT_EQ(run->reason(), "two hits");
  EXPECT_EQ(whyLabel(), "two hits");
  EXPECT_EQ(run->lostSteps, 1);
  EXPECT_TRUE(t.find("Over")->activeSelf());
  EXPECT_FALSE(t.find("Done")->activeSelf());
}

TEST_F(RunCoreTest, ContinueOnlyALostRun) {
  run->continueRun(1);  // still driving: nothing happens
  EXPECT_EQ(run->continuedSteps, 0);
  EXPECT_EQ(run->crash, 0);

  hit();
  t.frames(181);
  hit();
  t.frames(1);
  ASSERT_EQ(run->phase(), RunPhase::Lost);
  run->continueRun(1);
  EXPECT_EQ(run->phase(), RunPhase::Continued);
  EXPECT_TRUE(run->driving());
  EXPECT_EQ(run->crash, 1);
  EXPECT_EQ(run->continuedSteps, 1);
  EXPECT_FALSE(t.find("Over")->activeSelf());
  t.frames(1);
  EXPECT_EQ(hitsLabel(), "1/2");  // driving again: the live count

  // An offer that works on the fields instead moves the phase the same way.
  t.frames(181);
  hit();
  t.frames(1);
  ASSERT_EQ(run->phase(), RunPhase::Lost);
  run->gameoverf = false;
  EXPECT_EQ(run->phase(), RunPhase::Continued);
}

TEST_F(RunCoreTest, TheDoublePaysOnceAndOnlyAfterAWin) {
  EXPECT_FALSE(run->payAgain(100));
  EXPECT_EQ(paras(), 0);
  run->won(250);
  EXPECT_EQ(run->phase(), RunPhase::Finished);
  EXPECT_EQ(run->reward(), 250);
  EXPECT_EQ(paras(), 250);
  EXPECT_TRUE(run->payAgain(run->reward()));
  EXPECT_FALSE(run->payAgain(run->reward()));
  EXPECT_EQ(paras(), 500);
  // This mode counts no hits once won.
  hit();
  EXPECT_EQ(run->crash, 0);
}

// Held for the whole countdown whatever the driver and the script hold, answering from the release on;
// a car that was kept from driving before the countdown is not handed control by its release.
struct CountdownCase {
  const char* countdown;
  double release;  // s
};

class CountdownHoldTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownHoldTest, EveryCarWaitsForTheRelease) {
  const CountdownCase c = GetParam();
  test::CarTestEngine t;
  registerCarLookClasses(t.engine.registry());
  t.engine.registry().add<TestRun>("TestRun");
  t.engine.registry().add<StartCount>("StartCount");
  t.engine.registry().add<StartCountRace>("StartCountRace");
  ASSERT_TRUE(t.flat(std::string(R"js({"prefab": "car1", "name": "Player(Drift)", "position": [0, 0.6, 0],
      "components": [{"class": "TestRun"}]},
      {"prefab": "car1", "name": "Parked", "position": [8, 0.6, 0]},
      {"name": "Countdown", "components": [{"class": ")js") +
                     c.countdown + R"js("}]})js"));
  CarController& player = *t.player();
  CarController& parked = *t.car("Parked");
  auto* run = t.find("Player(Drift)")->getComponent<TestRun>();
  parked.canControl = false;
  const DriveInput floored = test::input(1);
  player.setDriverInput(floored);
  player.holdDriverInput(floored);
  parked.setDriverInput(floored);

  t.seconds(c.release - 0.1);
  EXPECT_EQ(run->phase(), RunPhase::Countdown);
  EXPECT_FALSE(runDriving(t.engine.world()));
  EXPECT_FALSE(player.canControl);
  EXPECT_LT(player.speed(), 0.5f);

  t.seconds(0.2);
  EXPECT_EQ(run->phase(), RunPhase::Driving);
  EXPECT_TRUE(runDriving(t.engine.world()));
  EXPECT_TRUE(player.canControl);
  EXPECT_FALSE(parked.canControl);
  t.seconds(1);
  EXPECT_GT(player.speed(), 5.0f);
  EXPECT_LT(parked.speed(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Countdowns, CountdownHoldTest,
                         ::testing::Values(CountdownCase{"StartCount", 4},
                                           CountdownCase{"StartCountRace", 10}),
                         [](const auto& row) { return std::string(row.param.countdown); });

}  // namespace
}  // namespace zv::game
