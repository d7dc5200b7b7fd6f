// The car selector shows the selected car and hangs its marker on it; a computer follower set up
// at wake chases that same car; the player's car is the selected one from the scene's first frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/menu/HubFixture.h"
#include "game/tuning/CarSelect.h"
#include "vehicle/FollowDriver.h"

namespace zv::game {
namespace {

// No car is marked inactive and the pool starts at the root, so what the test finds changed was
// done by the components. The text gives the follower no car to chase.
constexpr const char* kScene = R"({"name": "S", "objects": [
  {"name": "Cars", "components": [{"class": "CarSelect", "cars": ["Cars/C1", "Cars/C2", "Cars/C3"],
      "poolobject": "pool", "pool": true}],
   "children": [{"name": "C1", "position": [0, 0, 0]}, {"name": "C2", "position": [10, 0, 0]},
                {"name": "C3", "position": [20, 0, 0]}]},
  {"name": "pool", "position": [0, 5, 0]},
  {"name": "Police", "components": [{"class": "FollowDriver"}, {"class": "FollowTarget"}]}
]})";

struct SelectCase {
  int bcars;
  const char* shown;  // "" when the selector changes nothing
};

class SelectAndFollow : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectAndFollow, TheSelectedCarIsShownMarkedAndChased) {
  const SelectCase& c = GetParam();
  test::Hub hub([&](ProgressStore& s) { s.writeInt("bcars", c.bcars); });
  ASSERT_TRUE(hub.engine->scenes().loadFromText(kScene, "test.json"));
  // A loaded scene waits to be put in place, so the lookups below need these frames first.
  hub.frames(2);
  World& w = hub.engine->world();
  auto* follow = w.findPath("Police")->getComponent<FollowDriver>();
  // bcars 7 matches none of the three cars: C1 stays active, the follower has no target and the
  // pool keeps its place at the root.
  if (*c.shown == 0) {
    EXPECT_TRUE(w.findPath("Cars/C1")->activeSelf());
    EXPECT_EQ(follow->target.get(), nullptr);
    EXPECT_EQ(w.findPath("pool")->parent(), nullptr);
    return;
  }
  GameObject* car = w.findPath(std::string("Cars/") + c.shown);
  for (const char* other : {"C1", "C2", "C3"})
    EXPECT_EQ(w.findPath(std::string("Cars/") + other)->activeSelf(), car->name() == other) << other;
  EXPECT_EQ(follow->target.get(), car);
  // Finding the pool by a path through the car proves it became its child. It started at y 5, so
  // an equal y shows that it kept no offset.
  GameObject* pool = w.findPath(std::string("Cars/") + c.shown + "/pool");
  ASSERT_NE(pool, nullptr);
  EXPECT_FLOAT_EQ(pool->position().x, car->position().x);
  EXPECT_FLOAT_EQ(pool->position().y, car->position().y);
  // It moves with the car from then on.
  car->setPosition(car->position() + Vec3{0, 0, 7});
  // The car started at z 0 and no frame runs after the move, so the pool must get its 7 through
  // its parent.
  EXPECT_FLOAT_EQ(pool->position().z, 7);
}

// bcars counts from one: 2 picks C2, at x 10.
INSTANTIATE_TEST_SUITE_P(Cases, SelectAndFollow,
                         ::testing::Values(SelectCase{1, "C1"}, SelectCase{2, "C2"}, SelectCase{3, "C3"},
                                           SelectCase{7, ""}));

// Before the selector's start has hidden the other two, all three "Player(Drift)" are shown: the
// player's car is still the selected one. Without a selection it is the first one shown.
TEST(PlayerCar, TheSelectedCarFromTheFirstFrame) {
  constexpr const char* kCars = R"js({"name": "S", "objects": [
    {"name": "Cars", "components": [{"class": "CarSelect", "cars": ["Cars/C1", "Cars/C2", "Cars/C3"]}],
     "children": [{"name": "C1", "children": [{"name": "Player(Drift)"}]},
                  {"name": "C2", "children": [{"name": "Player(Drift)"}]},
                  {"name": "C3", "children": [{"name": "Player(Drift)"}]}]}]})js";
  for (int bcars : {1, 2, 3, 0}) {
    test::Hub hub([&](ProgressStore& s) { s.writeInt("bcars", bcars); });
    ASSERT_TRUE(hub.engine->scenes().loadFromText(kCars, "test.json"));
    ASSERT_TRUE(hub.engine->scenes().applyPending());
    World& w = hub.engine->world();
    const std::string holder = "Cars/C" + std::to_string(bcars == 0 ? 1 : bcars);
    EXPECT_EQ(playerCar(w), w.findPath(holder + "/Player(Drift)")) << bcars;
  }
}

}  // namespace
}  // namespace zv::game
