// Ride height and camber as the garage and the tuning applier set them, seen on the car and its wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/CarTestKit.h"

namespace zv::test {
namespace {

float restingHeight(float travel) {
  CarTestEngine t;
  EXPECT_TRUE(t.sandbox());
  CarController& car = *t.player();
  for (auto* w : car.wheels()) w->suspensionDistance = travel;
  t.seconds(3);
  return car.object().position().y;
}

TEST(CarStance, LongerTravelSitsHigher) {
  float high = restingHeight(0.2f), normal = restingHeight(0.1f), low = restingHeight(0.01f);
  EXPECT_GT(high, normal + 0.05f);
  EXPECT_GT(normal, low + 0.03f);
  // Even at 0.01 the car rides on its wheels, not its belly.
  EXPECT_GT(low, -0.1f);
}

TEST(CarStance, CamberLeansTheWheelModelsTopsInwards) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  auto wheels = car.wheels();
  wheels[0]->camber = 10;  // front left
  wheels[3]->camber = 5;   // rear right
  t.seconds(0.5);
  auto lean = [&](WheelCollider* w) {
    Vec3 up = w->visual->rotation().rotate({0, 1, 0});
    Vec3 carRight = car.object().right();
    return std::asin(dot(up, carRight)) * kRadToDeg;  // positive: top towards the car's right
  };
  EXPECT_NEAR(lean(wheels[0]), 10, 0.1f);  // left wheel: top leans right, towards the car
  EXPECT_NEAR(lean(wheels[3]), -5, 0.1f);  // right wheel: top leans left
  EXPECT_NEAR(lean(wheels[1]), 0, 0.1f);
}

TEST(CarStance, WheelModelsFollowSteeringAndRideHeight) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  t.drive(car, input(0, 0, 1), 1);
  auto wheels = car.wheels();
  GameObject* model = wheels[1]->visual.get();
  float yaw = (model->rotation().yawDegrees() - car.object().rotation().yawDegrees());
  EXPECT_NEAR(yaw, wheels[1]->steerAngle(), 0.5f);
  EXPECT_GT(wheels[1]->steerAngle(), 20);
  // The model's centre sits one radius above where the suspension ray meets the ground.
  EXPECT_NEAR(model->position().y - wheels[1]->groundHit().point.y, wheels[1]->radius, 0.01f);
}

}  // namespace
}  // namespace zv::test
