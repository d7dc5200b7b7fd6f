// Computer drivers drive through the same car controller as the player.
#include <gtest/gtest.h>

#include "vehicle/CarTestKit.h"
#include "vehicle/FollowDriver.h"
#include "vehicle/RouteDriver.h"

namespace zv::test {
namespace {

TEST(Drivers, FollowerClosesOnAMovingTargetAndKeepsPushing) {
  CarTestEngine t;
  ASSERT_TRUE(t.flat(R"({"name": "Thief", "position": [20, 0.8, 40], "components": [
      {"class": "RigidBody", "isKinematic": true}, {"class": "BoxCollider", "size": [1.8, 1.5, 4]}]},
    {"prefab": "playercar", "name": "Police", "components": [{"class": "FollowDriver", "target": "Thief"}]})"));
  GameObject& thief = *t.find("Thief");
  CarController& police = *t.car("Police");
  float start = distance(thief.position(), police.object().position()), closest = start;
  for (int i = 0; i < 750; ++i) {  // 15 s; the target runs off at 8 m/s
    thief.setPosition(thief.position() + Vec3{0, 0, 8 * 0.02f});
    t.seconds(0.02);
    closest = std::min(closest, distance(thief.position(), police.object().position()));
  }
  float end = distance(thief.position(), police.object().position());
  EXPECT_LT(closest, 5) << "never caught up";  // centre to centre: nose on its tail
  EXPECT_LT(end, 8) << "fell back";
  EXPECT_GT(police.speed(), 25);

  police.canControl = false;  // the countdown or a finish holds computer drivers too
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
  for (int i = 0; i < 3000 && route->laps < 1; ++i) {  // up to 60 s
    t.seconds(0.02);
    fastest = std::max(fastest, racer.speed());
    braked |= racer.input.brake > 0;
    for (auto* w : {racer.wheel(WheelPosition::RearLeft), racer.wheel(WheelPosition::RearRight)})
      rearSlide = std::max(rearSlide, std::abs(w->groundHit().sidewaysSlip));
  }
  EXPECT_GE(route->laps, 1);
  EXPECT_GT(fastest, 60);
  EXPECT_TRUE(braked) << "never braked for a corner";
  EXPECT_LT(rearSlide, 0.6f) << "the tail came round: it spun in a corner";
}

}  // namespace
}  // namespace zv::test
