// A car must stand still when nothing drives it, and the same inputs must give the same drive.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "vehicle/CarTestKit.h"

namespace zv::test {
namespace {

TEST(CarRest, StandsTenMinutesWithoutMoving) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  t.seconds(2);
  Vec3 start = car.object().position();
  Quat startRot = car.object().rotation();
  t.seconds(600);
  EXPECT_LT(distance(car.object().position(), start), 0.01f);
  EXPECT_LT(distance(car.object().rotation().rotate({0, 0, 1}), startRot.rotate({0, 0, 1})), 0.001f);
}

TEST(CarRest, HandbrakeHoldsOnAFiveDegreeSlope) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  // The sandbox slope rises towards +z at 5°, its top face 0.5 m above its centre (-70, 1.5, 0).
  Quat tilt = Quat::euler({-5, 0, 0});
  Vec3 surface = Vec3{-70, 1.5f, 0} + tilt.rotate({0, 0.5f, 0});
  car.input.handbrake = 1;
  car.canControl = false;
  t.engine.teleport(car.object(), surface + Vec3{0, 0.02f, 0}, tilt);
  t.seconds(3);  // lands and settles
  Vec3 held = car.object().position();
  t.seconds(30);
  EXPECT_LT(distance(car.object().position(), held), 0.01f);
}

// Drives the same script of inputs and returns every fixed step's position and heading.
std::vector<float> trajectory() {
  CarTestEngine t;
  EXPECT_TRUE(t.sandbox());
  CarController& car = *t.player();
  std::vector<float> out;
  const DriveInput plan[] = {input(1), input(1, 0, 0.6f), input(0.3f, 0, -1, 1), input(0, 1, 0.2f)};
  for (const DriveInput& in : plan) {
    car.setDriverInput(in);
    for (int i = 0; i < 75; ++i) {
      t.seconds(0.02);
      Vec3 p = car.object().position();
      out.insert(out.end(), {p.x, p.y, p.z, car.object().rotation().yawDegrees(), car.rpm()});
    }
  }
  return out;
}

TEST(CarRest, SameInputsGiveTheSameTrajectoryBitForBit) {
  std::vector<float> a = trajectory(), b = trajectory();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  EXPECT_GT(std::hypot(a[a.size() - 5], a[a.size() - 3]), 5) << "the drive went somewhere";
}

}  // namespace
}  // namespace zv::test
