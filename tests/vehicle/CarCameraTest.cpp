// The chase camera keeps the car in sight: pulled in before a wall between them, never swung round to
// the front by reversing, and at a car that jumps (a respawn) at once instead of flying through the
// city to it.
#include <gtest/gtest.h>

#include "vehicle/CarCamera.h"
#include "vehicle/CarTestKit.h"

namespace zv {
namespace {

struct Chase {
  test::CarTestEngine t;
  explicit Chase(const std::string& extra = "") {
    EXPECT_TRUE(t.flat(R"({"prefab": "playercar", "name": "Car", "position": [0, 0.6, 0]},
      {"name": "Cam", "position": [0, 2, -6], "components": [{"class": "Camera"},
        {"class": "CarCamera", "target": "Car", "clearLine": true}]})" +
                       extra));
    t.seconds(1);
  }
  GameObject& cam() { return *t.engine.world().find("Cam"); }
  GameObject& car() { return *t.engine.world().find("Car"); }
  // m the camera is behind the car, along the car's heading.
  float behind() { return dot(car().position() - cam().position(), car().forward()); }
};

TEST(CarCamera, AWallBehindTheCarPullsTheCameraInFrontOfIt) {
  Chase c(
      R"(, {"name": "Wall", "position": [0, 2, -3.5], "components": [{"class": "BoxCollider", "size": [20, 4, 0.4]}]})");
  EXPECT_TRUE(c.cam().getComponent<CarCamera>()->blocked());
  EXPECT_LT(c.behind(), 3.3f) << "in front of the wall's face";
  EXPECT_GT(c.behind(), 0.5f) << "still behind the car";
  Chase open;
  EXPECT_FALSE(open.cam().getComponent<CarCamera>()->blocked());
  EXPECT_GT(open.behind(), 5) << "at its own distance with nothing in the way";
}

TEST(CarCamera, ReversingKeepsTheViewBehindTheCar) {
  Chase c;
  c.t.drive(*c.t.car("Car"), test::input(0, 1), 4);  // at a standstill the brake backs it up
  ASSERT_LT(dot(c.car().getComponent<RigidBody>()->velocity(), c.car().forward()), -1) << "reversing";
  EXPECT_GT(c.behind(), 2) << "closer as the car backs towards it, but behind";
  EXPECT_GT(dot(c.cam().forward(), c.car().forward()), 0.7f) << "looking the way the car faces";
}

TEST(CarCamera, ACarThatJumpsIsMetAtOnce) {
  Chase c;
  c.t.engine.teleport(c.car(), {200, 0.6f, 150});
  c.t.frames(1, 0.02);
  EXPECT_LT(distance(c.cam().position(), c.car().position()), 10);
}

}  // namespace
}  // namespace zv
