// What scene files and game code set on a car: refused tuning, presets, indicators, engine switches.
#include <gtest/gtest.h>

#include "vehicle/CarTestKit.h"
#include "vehicle/DrivingPreset.h"

namespace zv::test {
namespace {

// One field with a value the scene loader must refuse. The value is raw JSON text pasted into the
// scene, so a string value needs its own quotes inside the literal.
struct BadValue {
  const char* component;
  const char* field;
  const char* value;
};

class CarSceneRefuses : public ::testing::TestWithParam<BadValue> {};

// Builds a scene with the one bad value merged into the player car prefab. Loading must fail as a
// whole, and the error must name the field so that whoever wrote the scene can find it.
TEST_P(CarSceneRefuses, NonsenseTuningWithAClearError) {
  CarTestEngine t;
  const BadValue& bad = GetParam();
  std::string obj = std::string(R"({"prefab": "playercar", "name": "Car", "components": [{"class": ")") +
                    bad.component + R"(", ")" + bad.field + R"(": )" + bad.value + "}]}";
  // Wheel colliders sit on child objects of the prefab, so their values go in through an override
  // of WheelFL instead of the car's own component list.
  if (std::string(bad.component) == "WheelCollider")
    obj =
        std::string(
            R"({"prefab": "playercar", "name": "Car", "overrides": {"WheelFL": {"components": [{"class": "WheelCollider", ")") +
        bad.field + R"(": )" + bad.value + "}]}}}";
  EXPECT_FALSE(t.flat(obj));
  EXPECT_NE(t.engine.scenes().lastError().find(bad.field), std::string::npos)
      << t.engine.scenes().lastError();
}

// Covers negative amounts, a bad element inside a list, an input above its range, a zero radius
// and a value of the wrong type.
INSTANTIATE_TEST_SUITE_P(Cases, CarSceneRefuses,
                         ::testing::Values(BadValue{"RigidBody", "mass", "-1200"},
                                           BadValue{"CarController", "maxEngineTorque", "-50"},
                                           BadValue{"CarController", "brakeTorque", "-1"},
                                           BadValue{"CarController", "gearRatios", "[3, -1]"},
                                           BadValue{"CarController", "fuelInput", "2"},
                                           BadValue{"WheelCollider", "suspensionDistance", "-0.1"},
                                           BadValue{"WheelCollider", "spring", "-5"},
                                           BadValue{"WheelCollider", "radius", "0"},
                                           BadValue{"WheelCollider", "sidewaysStiffness", "\"stiff\""}));

// Scene files and scripts keep the flat names; each must land on its own settings value (a name
// mapped onto the wrong member would tune another part of the car).
struct FlatName {
  const char* name;
  double value;
  // A plain function pointer, which the lambdas below convert to because they capture nothing. It
  // reads the member directly, without going through the field table under test.
  double (*read)(const CarController&);
};

class CarFlatNames : public ::testing::TestWithParam<FlatName> {};

// Writes through the flat name, then reads back twice: from the settings member, which catches a
// name bound to the wrong one, and through the same field, which catches a getter that disagrees
// with its setter.
TEST_P(CarFlatNames, LandOnTheirSettings) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  const FlatName& c = GetParam();
  const FieldInfo* f = car.classInfo().field(c.name);
  ASSERT_NE(f, nullptr) << c.name;
  // set returns an error text, and an empty one means the value was accepted.
  ASSERT_TRUE(f->set(car, Value::ofNumber(c.value)).empty()) << c.name;
  EXPECT_DOUBLE_EQ(c.read(car), c.value) << c.name;
  EXPECT_DOUBLE_EQ(f->get(car).number, c.value) << c.name;
}

// Each row uses a different number, so two swapped names show up. The fractions 0.25, -0.5 and
// 0.75 are exact in binary, so storing them as float loses nothing and the comparison as double
// holds.
INSTANTIATE_TEST_SUITE_P(
    Names, CarFlatNames,
    ::testing::Values(
        FlatName{"maxEngineTorque", 333,
                 [](const CarController& c) -> double { return c.settings.engine.maxTorque; }},
        FlatName{"minEngineRPM", 900,
                 [](const CarController& c) -> double { return c.settings.engine.minRPM; }},
        FlatName{"maxSpeed", 150,
                 [](const CarController& c) -> double { return c.settings.engine.maxSpeed; }},
        FlatName{"driveWheels", 2,
                 [](const CarController& c) -> double { return c.settings.gearbox.driveWheels; }},
        FlatName{"finalDriveRatio", 4,
                 [](const CarController& c) -> double { return c.settings.gearbox.finalDrive; }},
        FlatName{"maxSteerAngle", 33,
                 [](const CarController& c) -> double { return c.settings.steering.maxAngle; }},
        FlatName{"highSpeedSteerAngle", 7,
                 [](const CarController& c) -> double { return c.settings.steering.highSpeedAngle; }},
        FlatName{"brakeTorque", 1500,
                 [](const CarController& c) -> double { return c.settings.brakes.torque; }},
        FlatName{"handbrakeTorque", 4500,
                 [](const CarController& c) -> double { return c.settings.brakes.handbrakeTorque; }},
        FlatName{"useABS", 1, [](const CarController& c) -> double { return c.settings.assists.abs; }},
        FlatName{"tcsThreshold", 0.25,
                 [](const CarController& c) -> double { return c.settings.assists.tcsThreshold; }},
        FlatName{"antiRollRearHorizontal", 2500,
                 [](const CarController& c) -> double { return c.settings.antiRoll.rear; }},
        FlatName{"antiRollVertical", 300,
                 [](const CarController& c) -> double { return c.settings.antiRoll.pitch; }},
        FlatName{"steerInput", -0.5, [](const CarController& c) -> double { return c.input.steer; }},
        FlatName{"handbrakeInput", 0.75, [](const CarController& c) -> double { return c.input.handbrake; }},
        FlatName{"fuelTank", 12, [](const CarController& c) -> double { return c.fuelTank(); }}));

// Scripts can look these fields up, but writing one must return an error text instead of changing
// the car's computed state.
TEST(CarSetup, WhatTheCarWorksOutItselfIsReadOnly) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  for (const char* name : {"speed", "rpm", "drifting", "indicatorLightOn", "boosting", "reversing"}) {
    const FieldInfo* f = car.classInfo().field(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_FALSE(f->set(car, Value::ofNumber(1)).empty()) << name;
  }
}

TEST(CarSetup, PresetsAreChosenByName) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  ASSERT_TRUE(t.settings->selectPreset("drift"));
  EXPECT_EQ(t.settings->selectedPreset(), 2);
  EXPECT_TRUE(t.player()->settings.assists.counterSteering);
  // An unknown name is refused and leaves the earlier choice in force.
  EXPECT_FALSE(t.settings->selectPreset("rally"));
  EXPECT_EQ(t.settings->selectedPreset(), 2);
  ASSERT_NE(findDrivingPreset("parking"), nullptr);
  // Compares addresses: the lookup must return the entry in the shared preset table, not a copy.
  EXPECT_EQ(findDrivingPreset("parking"), &drivingPresets()[0]);
}

// NaN needs a check of its own, since a test such as value < 0 is false for it. The negative
// torque shows that scripts meet the same range rule as scene files.
TEST(CarSetup, ScriptCannotSetNaN) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  const FieldInfo* f = t.player()->classInfo().field("maxEngineTorque");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->set(*t.player(), Value::ofNumber(std::nan(""))).empty());
  EXPECT_FALSE(f->set(*t.player(), Value::ofNumber(-3)).empty());
}

TEST(CarSetup, PresetAppliesToThePlayerCarNowAndInTheNextScene) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  const auto& presets = drivingPresets();
  ASSERT_EQ(presets.size(), 3u);
  // Valid indices are 0 to 2, so 3 is just past the end. The refusal leaves -1, which stands for
  // no preset chosen.
  EXPECT_FALSE(t.settings->selectPreset(3));
  EXPECT_EQ(t.settings->selectedPreset(), -1);

  ASSERT_TRUE(t.settings->selectPreset(2));
  CarController& car = *t.player();
  EXPECT_TRUE(car.settings.assists.counterSteering);
  // The friction curves are compared on one rear and one front wheel, because a preset carries
  // separate grip for each axle and swapping them would change the handling.
  EXPECT_EQ(car.wheel(WheelPosition::RearRight)->sidewaysFriction(), presets[2].rear.sideways);
  EXPECT_EQ(car.wheel(WheelPosition::FrontLeft)->sidewaysFriction(), presets[2].front.sideways);
  // Other cars keep their own handling.
  EXPECT_FALSE(t.car("Racer")->settings.assists.counterSteering);

  // Chosen while the old scene is still loaded, so the check after the reload shows that the
  // choice outlives the scene. The car reference above belongs to the old scene, which is why the
  // player is looked up again below.
  t.settings->selectPreset(0);
  ASSERT_TRUE(t.sandbox());  // a new scene: the new player car starts with preset 0
  t.frames(1);
  EXPECT_TRUE(t.player()->settings.assists.abs);
  EXPECT_EQ(t.player()->wheel(WheelPosition::RearLeft)->forwardFriction(), presets[0].rear.forward);
}

// Compares the sideways curves at one slip value, 0.5, to keep the presets apart when they are
// retuned. The factor 0.9 gives the first comparison some slack: if preset 1 gives 1.0 there,
// preset 0 must give more than 0.9.
TEST(CarSetup, PresetsAreDifferentCars) {
  const auto& p = drivingPresets();
  // Parking grips hardest sideways at the rear, drift least.
  EXPECT_GT(p[0].rear.sideways.evaluate(0.5f), p[1].rear.sideways.evaluate(0.5f) * 0.9f);
  EXPECT_GT(p[1].rear.sideways.evaluate(0.5f), p[2].rear.sideways.evaluate(0.5f));
  EXPECT_TRUE(p[2].assists.counterSteering);
}

TEST(CarSetup, IndicatorsAndEngineSwitches) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  car.setIndicator(Indicator::Right);
  EXPECT_EQ(car.indicatorState(), Indicator::Right);
  // Scripts see the indicator as a number, so the numeric value of Right is part of what they rely
  // on.
  EXPECT_EQ(car.classInfo().field("indicator")->get(car).number, 2);
  int flips = 0;
  // Sampled after the indicator is switched on, so that the count below holds only later changes.
  // Over 100 steps of 0.02 s, a change every 0.5 s gives 4.
  bool lamp = car.indicatorLightOn();
  for (int i = 0; i < 100; ++i) {  // 2 s
    t.seconds(0.02);
    flips += car.indicatorLightOn() != lamp;
    lamp = car.indicatorLightOn();
  }
  EXPECT_EQ(flips, 4);  // blinks every 0.5 s
  car.setIndicator(Indicator::Off);
  EXPECT_EQ(car.indicatorState(), Indicator::Off);
  // Switching off darkens the lamp at once, with no step run in between.
  EXPECT_FALSE(car.indicatorLightOn());

  t.seconds(0.5);
  EXPECT_TRUE(car.engineRunning());
  // With no throttle the running engine idles close to its minimum revs.
  EXPECT_NEAR(car.rpm(), car.settings.engine.minRPM, 50);
  car.killEngine();
  // Full throttle on a dead engine must neither raise the revs nor move the car.
  t.drive(car, input(1), 2);
  EXPECT_FALSE(car.engineRunning());
  EXPECT_LT(car.rpm(), 50);
  EXPECT_LT(car.speed(), 1);
  car.startEngine();
  // No new input is given: the throttle from the drive above is still held, so the restarted
  // engine pulls away by itself.
  t.seconds(2);
  EXPECT_GT(car.speed(), 5);

  car.sleeping = true;  // not driven at all, whatever the input: it only rolls on
  // Both values are taken while the car is still rolling. Full throttle must not add speed, and
  // the steering angle is compared exactly because a sleeping car must not touch it at all.
  float rolling = car.speed();
  float steer = car.frontLeftSteerAngle();
  t.drive(car, input(1, 0, 1), 2);
  EXPECT_LT(car.speed(), rolling);
  EXPECT_EQ(car.frontLeftSteerAngle(), steer);
}

// A car described without wheels must still load: the controller makes the missing ones and logs
// an error, so the mistake in the scene stays visible.
TEST(CarSetup, MissingWheelsAreMadeAndLogged) {
  CarTestEngine t;
  ASSERT_TRUE(t.flat(R"({"name": "Bare", "position": [0, 1, 0], "components": [
    {"class": "RigidBody", "mass": 1000}, {"class": "BoxCollider", "size": [1.8, 0.6, 4]}, {"class": "CarController"}]})"));
  CarController& car = *t.car("Bare");
  for (auto* w : car.wheels()) EXPECT_NE(w, nullptr);
  EXPECT_TRUE(t.engine.log().seen("error"));
  t.seconds(2);
  EXPECT_GT(car.object().position().y, 0.1f);  // stands on the made wheels
}

}  // namespace
}  // namespace zv::test
