// The chase's drawn time and the reward display's figures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/modes/police/PoliceClasses.h"
#include "game/modes/police/PoliceManager.h"
#include "game/progress/NumberText.h"
#include "helpers/TestEngine.h"

namespace zv::game {
namespace {

// Twenty fresh engines are seeded 1 to 20, so a draw outside the range has several chances to
// show.
TEST(PoliceChase, DrawnTimeIsAWholeNumberFrom75To149AndFollowsTheSeed) {
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    test::TestEngine t;
    registerPoliceFreeClasses(t.engine.registry());
    // The seed has to be set before the controller's first frame, since the drawn time is read
    // right after it.
    t.engine.seed(seed);
    ASSERT_TRUE(t.scene(
        R"js({"name": "s", "objects": [{"name": "Car", "components": [{"class": "PoliceManager"}]}]})js"));
    t.frames(1, 0);  // starts the controller without a physics step
    auto* chase = t.find("Car")->getComponent<PoliceManager>();
    ASSERT_NE(chase, nullptr);
    // Equal to its own floor means the float holds no fraction; 75 and 149 themselves are allowed.
    EXPECT_EQ(chase->time, std::floor(chase->time)) << "seed " << seed;
    EXPECT_GE(chase->time, 75) << "seed " << seed;
    EXPECT_LE(chase->time, 149) << "seed " << seed;
    EXPECT_EQ(chase->health, 100);
    seen.insert(static_cast<int>(chase->time));
  }
  // A draw that ignored the seed would leave one value in the set.
  EXPECT_GT(seen.size(), 5u);
}

TEST(PoliceChase, RewardFiguresArePlainDigits) {
  struct Case {
    float value;
    const char* text;
  };
  for (Case c : {Case{5000, "5000"}, Case{0, "0"}, Case{2.5f, "2.5"}, Case{-25, "-25"}, Case{1e6f, "1000000"},
                 Case{123456792.0f, "123456792"}})
    EXPECT_EQ(numberText(c.value), c.text);
}

TEST(PoliceChase, APinnedCarLosesHealthNoFasterThanTheLimit) {
  // Three police cars bouncing off the car and touching it again every other physics step for 10 s,
  // as a pin against a wall does: the contacts alone would wreck it in a few seconds.
  test::TestEngine t;
  registerPoliceFreeClasses(t.engine.registry());
  ASSERT_TRUE(
      t.scene(R"js({"name": "s", "objects": [{"name": "Car", "components": [{"class": "PoliceManager"}]},
    {"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})js"));
  t.frames(1);
  auto* chase = t.find("Car")->getComponent<PoliceManager>();
  ASSERT_NE(chase, nullptr);
  chase->time = 1000;
  for (int step = 0; step < 600; ++step) {
    if (step % 2 == 0)
      for (const char* p : {"P1", "P2", "P3"}) chase->onCollisionEnter(Contact{t.find(p)});
    t.frames(1);
  }
  EXPECT_GE(chase->health, 100 - PoliceManager::kDamagePerSecond * 11) << "a burst, then the limit a second";
  EXPECT_LE(chase->health, 100 - PoliceManager::kDamagePerSecond * 9) << "still worn down";
  EXPECT_EQ(PoliceManager::lastedText(42.7f), "YOU LASTED 42 s");
}

}  // namespace
}  // namespace zv::game
