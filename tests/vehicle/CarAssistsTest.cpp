// Every assist must change how the car drives: the same hard manoeuvre with one assist switched on
// ends somewhere else than with every assist off.
#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/CarTestKit.h"

namespace zv::test {
namespace {

struct Pose {
  Vec3 position;
  float yaw;
};

const char* kSwitches[] = {
    "useSteeringHelper",   "useTractionHelper", "useAngularDragHelper", "useABS", "useTCS", "useESP",
    "applyCounterSteering"};
const char* kBars[] = {"antiRollFrontHorizontal", "antiRollRearHorizontal", "antiRollVertical"};

Pose manoeuvre(const char* field, double value) {
  CarTestEngine t;
  EXPECT_TRUE(t.sandbox());
  CarController& car = *t.player();
  auto set = [&](const char* name, Value v) {
    const FieldInfo* f = car.classInfo().field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->set(car, v), "");
  };
  for (const char* s : kSwitches) set(s, Value::ofBool(false));
  for (const char* b : kBars) set(b, Value::ofNumber(0));
  if (field) set(field, Value::ofNumber(value));
  t.seconds(0.5);
  t.drive(car, input(1), 3);                 // launch: wheelspin
  t.drive(car, input(0, 1, 0.5f), 1);        // brake while turning: lock-up
  t.drive(car, input(1, 0, -1), 1);          // hard left: yaw, slip, roll
  t.drive(car, input(0.5f, 0, -1, 1), 0.7);  // handbrake flick: the tail slides out
  return {car.object().position(), car.object().rotation().yawDegrees()};
}

class CarAssist : public ::testing::TestWithParam<std::pair<const char*, double>> {};

TEST_P(CarAssist, ChangesTheDrive) {
  static const Pose base = manoeuvre(nullptr, 0);
  Pose with = manoeuvre(GetParam().first, GetParam().second);
  float moved = distance(with.position, base.position);
  float turned = std::abs(with.yaw - base.yaw);
  EXPECT_TRUE(moved > 0.05f || turned > 1)
      << GetParam().first << ": moved " << moved << " m, turned " << turned;
}

INSTANTIATE_TEST_SUITE_P(
    Each, CarAssist,
    ::testing::Values(std::pair{"useSteeringHelper", 1.0}, std::pair{"useTractionHelper", 1.0},
                      std::pair{"useAngularDragHelper", 1.0}, std::pair{"useABS", 1.0},
                      std::pair{"useTCS", 1.0}, std::pair{"useESP", 1.0},
                      std::pair{"applyCounterSteering", 1.0}, std::pair{"antiRollFrontHorizontal", 20000.0},
                      std::pair{"antiRollRearHorizontal", 20000.0}, std::pair{"antiRollVertical", 20000.0}));

// A bar is a spring between the wheels of an axle, so it loads the outer tyre and unloads the inner one:
// in a steady turn the axle with the stiffer bar takes the larger share of the load transfer. (A bar
// that only twisted the body would do the opposite.)
TEST(AntiRoll, StifferAxleTakesMoreOfTheLoadTransfer) {
  for (bool frontStiff : {true, false}) {
    CarTestEngine t;
    ASSERT_TRUE(t.sandbox());
    CarController& car = *t.player();
    for (const char* s : kSwitches) EXPECT_EQ(car.classInfo().field(s)->set(car, Value::ofBool(false)), "");
    car.settings.antiRoll.front = frontStiff ? 20000 : 0;
    car.settings.antiRoll.rear = frontStiff ? 0 : 20000;
    car.settings.antiRoll.pitch = 0;
    t.seconds(0.5);
    t.drive(car, input(0.6f, 0, 0.6f), 3);  // settles into a steady right-hand circle
    float front = 0, rear = 0;              // N, outer minus inner wheel load, summed over frames
    for (int i = 0; i < 50; ++i) {
      t.seconds(0.02);
      auto w = car.wheels();
      front += w[0]->groundHit().force - w[1]->groundHit().force;
      rear += w[2]->groundHit().force - w[3]->groundHit().force;
    }
    float stiff = frontStiff ? front : rear, soft = frontStiff ? rear : front;
    EXPECT_GT(stiff, 3 * soft) << (frontStiff ? "front" : "rear") << " bar: stiff axle " << stiff / 50
                               << " N, other axle " << soft / 50 << " N";
    EXPECT_GT(soft, 0) << "the outer wheels carry more on both axles";
  }
}

}  // namespace
}  // namespace zv::test
