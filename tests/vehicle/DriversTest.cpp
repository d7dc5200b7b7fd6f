// Computer drivers drive through the same car controller as the player.
#include <gtest/gtest.h>

#include <string>

#include "vehicle/CarTestKit.h"
#include "vehicle/FollowDriver.h"
#include "vehicle/RouteDriver.h"

namespace zv::test {
namespace {

// Runs computer drivers on cars in a headless engine and checks how the drive turns out. Each test
// builds its own CarTestEngine, loads the sandbox or a flat scene written as text, and advances it
// in 0.02 s frames, one physics step apiece. The drivers act inside those steps, so the tests
// mostly just watch: they read positions, speeds, the car's input and the driver's progress
// between steps. What may last only a moment is gathered inside the loop as a running minimum,
// maximum or flag, because the state after the last step would no longer show it.
TEST(Drivers, FollowerClosesOnAMovingTargetAndKeepsPushing) {
  CarTestEngine t;
  ASSERT_TRUE(t.flat(R"({"name": "Thief", "position": [20, 0.8, 40], "components": [
      {"class": "RigidBody", "isKinematic": true}, {"class": "BoxCollider", "size": [1.8, 1.5, 4]}]},
    {"prefab": "playercar", "name": "Police", "components": [{"class": "FollowDriver", "target": "Thief"}]})"));
  GameObject& thief = *t.find("Thief");
  CarController& police = *t.car("Police");
  float start = distance(thief.position(), police.object().position()), closest = start;
  for (int i = 0; i < 750; ++i) {  // 15 s; the target runs off at 8 m/s
    // Moved by hand before each step, 0.16 m at a time, so 750 steps carry it 120 m along +z.
    // Being kinematic, it isn't pushed off this line when the police car hits it.
    thief.setPosition(thief.position() + Vec3{0, 0, 8 * 0.02f});
    t.seconds(0.02);
    closest = std::min(closest, distance(thief.position(), police.object().position()));
  }
  float end = distance(thief.position(), police.object().position());
  EXPECT_LT(closest, 5) << "never caught up";  // centre to centre: nose on its tail
  EXPECT_LT(end, 8) << "fell back";
  EXPECT_GT(police.speed(), 25);

  police.canControl = false;  // the countdown or a finish holds computer drivers too
  // Written once, after control is taken away. If the driver still wrote its own input during the
  // next 200 steps, the throttle would not still be 0 at the end.
  police.input.throttle = 0;
  police.input.brake = 1;
  t.seconds(4);
  EXPECT_LT(police.speed(), 1);
  EXPECT_EQ(police.input.throttle, 0);
}

TEST(Drivers, RouteDriverCompletesTheSandboxLoopAtSpeed) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& racer = *t.car("Racer");
  auto* route = racer.object().getComponent<RouteDriver>();
  ASSERT_NE(route, nullptr);
  float fastest = 0, rearSlide = 0;
  bool braked = false;
  // Stops at the first lap or after 3000 steps, so the lap check below tells a finished lap from a
  // timeout.
  for (int i = 0; i < 3000 && route->laps < 1; ++i) {  // up to 60 s
    t.seconds(0.02);
    fastest = std::max(fastest, racer.speed());
    braked |= racer.input.brake > 0;
    // Slip is signed, so the absolute value catches a slide to either side; the worst step of the
    // whole lap counts.
    for (auto* w : {racer.wheel(WheelPosition::RearLeft), racer.wheel(WheelPosition::RearRight)})
      rearSlide = std::max(rearSlide, std::abs(w->groundHit().sidewaysSlip));
  }
  EXPECT_GE(route->laps, 1);
  EXPECT_GT(fastest, 60);
  EXPECT_TRUE(braked) << "never braked for a corner";
  EXPECT_LT(rearSlide, 0.6f) << "the tail came round: it spun in a corner";
}

// A chain of markers as scene text: a straight 200 m run along +z from the origin.
const char* const kStraightRoute = R"({"name": "Route", "children": [{"name": "M1", "position": [0, 0, 60]},
    {"name": "M2", "position": [0, 0, 120]}, {"name": "M3", "position": [0, 0, 200]}]})";

// The barrier's near face is at x = 9 and the car starts at x = 6.5 turned 90 degrees towards it,
// so driving forward soon presses it against the wall.
TEST(Drivers, RouteDriverBacksOutOfAWallAndDrivesOn) {
  CarTestEngine t;
  // Spun off the way, nose against a barrier beside it: it has to back out and rejoin the way.
  ASSERT_TRUE(t.flat(std::string(kStraightRoute) + R"(,
    {"name": "Barrier", "position": [9.5, 1, 20], "components": [{"class": "BoxCollider", "size": [1, 2, 30]}]},
    {"prefab": "playercar", "name": "Racer", "position": [6.5, 0, 20], "rotation": [0, 90, 0],
     "components": [{"class": "RouteDriver", "route": "Route", "loop": false, "maxSpeed": 60}]})"));
  CarController& racer = *t.car("Racer");
  auto* route = racer.object().getComponent<RouteDriver>();
  bool backedUp = false;
  for (int i = 0; i < 1500 && route->currentMarker < 1; ++i) {  // up to 30 s
    t.seconds(0.02);
    // Latched on each step, since the driver may no longer be stuck once it reaches the marker.
    backedUp |= route->stuck();
  }
  EXPECT_TRUE(backedUp);
  EXPECT_GE(route->currentMarker, 1) << "never got back on its way";
}

TEST(Drivers, RouteDriverThatMissesAMarkerDrivesOnInsteadOfCirclingIt) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  auto* route = t.car("Racer")->object().getComponent<RouteDriver>();
  // Set after loading and before the first step, so it holds for the whole lap.
  route->reachRadius = 0.5f;  // no car drives over a marker this exactly
  for (int i = 0; i < 3000 && route->laps < 1; ++i) t.seconds(0.02);
  EXPECT_GE(route->laps, 1);
}

TEST(Drivers, AFasterRacerDoesNotRunIntoTheOneAhead) {
  CarTestEngine t;
  ASSERT_TRUE(t.flat(std::string(kStraightRoute) + R"(,
    {"prefab": "playercar", "name": "Slow", "position": [0, 0, 25], "components": [{"class": "RouteDriver",
      "route": "Route", "loop": false, "maxSpeed": 30}]},
    {"prefab": "playercar", "name": "Fast", "position": [0, 0, 0], "components": [{"class": "RouteDriver",
      "route": "Route", "loop": false, "maxSpeed": 120}]})"));
  CarController& slow = *t.car("Slow");
  CarController& fast = *t.car("Fast");
  float closest = 1e9f;
  for (int i = 0; i < 750; ++i) {  // 15 s
    t.seconds(0.02);
    closest = std::min(closest, distance(slow.object().position(), fast.object().position()));
  }
  // Both checks are needed: staying behind would satisfy the distance alone, and shoving through
  // would satisfy the order alone.
  EXPECT_GT(closest, 2.5f) << "ran into it";  // centre to centre: side by side at the least
  EXPECT_GT(fast.object().position().z, slow.object().position().z) << "never got by";
}

TEST(Drivers, FollowerSteersRoundACarInTheWayButNotRoundItsTarget) {
  CarTestEngine t;
  ASSERT_TRUE(t.flat(R"({"name": "Thief", "position": [0, 0.8, 70], "components": [
      {"class": "RigidBody", "isKinematic": true}, {"class": "BoxCollider", "size": [1.8, 1.5, 4]}]},
    {"prefab": "playercar", "name": "Parked", "position": [0, 0, 30]},
    {"prefab": "playercar", "name": "Police", "components": [{"class": "FollowDriver", "target": "Thief"}]})"));
  CarController& police = *t.car("Police");
  GameObject& parked = t.car("Parked")->object();
  // A copy taken before the first step, so the later distance also includes the car settling on
  // its suspension; the 0.5 m allowance has to cover that.
  Vec3 parkedAt = parked.position();
  float closestToThief = 1e9f;
  for (int i = 0; i < 500; ++i) {  // 10 s
    t.seconds(0.02);
    closestToThief =
        std::min(closestToThief, distance(police.object().position(), t.find("Thief")->position()));
  }
  EXPECT_LT(distance(parked.position(), parkedAt), 0.5f) << "drove into the parked car";
  // Nothing moves the thief here. A follower that steered round every obstacle, its target
  // included, could pass the parked car check but fail this one.
  EXPECT_LT(closestToThief, 5) << "never reached its target";
}

}  // namespace
}  // namespace zv::test
