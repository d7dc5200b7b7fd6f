// Cars driven through real fixed steps in the sandbox: what a player would see after N seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "vehicle/CarTestKit.h"

namespace zv::test {
namespace {

// One continuous drive: each phase starts from the state the previous one left, so the order
// matters. The car must be at rest before the turn for the heading change to come from that turn
// alone.
TEST(CarDriving, AcceleratesShiftsBrakesToRestAndTurns) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  t.seconds(1);  // settle on the springs
  EXPECT_LT(car.speed(), 0.5f);

  t.drive(car, input(1), 8);
  EXPECT_GT(car.speed(), 90);
  EXPECT_GE(car.gear(), 2);
  EXPECT_GE(car.rpm(), car.settings.engine.minRPM);
  // The 2% margin lets the revs overshoot the limit slightly.
  EXPECT_LE(car.rpm(), car.settings.engine.maxRPM * 1.02f);
  EXPECT_GT(car.object().position().z, 80);
  EXPECT_NEAR(car.object().position().x, 0, 1.0f);  // straight

  car.setDriverInput(input(0, 1));
  // Negative means not stopped yet and also ends the loop once a time is stored. The time counts
  // whole steps of 0.02 s, so stopping in the pass with i = 99 gives 2 s. The loop gives up after
  // 6 s.
  float stoppedAfter = -1;
  for (int i = 0; i < 300 && stoppedAfter < 0; ++i) {
    t.seconds(0.02);
    if (car.speed() < 1) stoppedAfter = 0.02f * static_cast<float>(i + 1);
  }
  EXPECT_GT(stoppedAfter, 0) << "never came to rest";
  EXPECT_LT(stoppedAfter, 5);

  float yaw0 = car.object().rotation().yawDegrees();
  t.drive(car, input(0.4f, 0, -1), 4);
  float turned = car.object().rotation().yawDegrees() - yaw0;
  EXPECT_LT(turned, -60) << "a left turn lowers the heading";
  EXPECT_LT(car.frontLeftSteerAngle(), -20);
}

// Separates two ways in: setDriverInput, which canControl gates, and the input fields, which game
// code may write at any time.
TEST(CarDriving, WithoutControlDriverInputIsIgnoredButGameInputIsNot) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  t.seconds(1);
  Vec3 start = car.object().position();
  car.canControl = false;
  t.drive(car, input(1, 0, 1), 3);
  EXPECT_LT(distance(car.object().position(), start), 0.05f);
  EXPECT_EQ(car.input.throttle, 0);
  EXPECT_EQ(car.input.steer, 0);

  car.input.throttle = 1;  // game code drives it directly, as a scene might
  t.seconds(2);
  // The throttle written directly survives the fixed steps, so losing control must not keep
  // clearing the input fields.
  EXPECT_GT(car.speed(), 10);
  car.input.throttle = 0;
  car.input.brake = 1;  // a finish: full braking, and no backing up at rest
  t.seconds(4);
  EXPECT_LT(car.speed(), 0.5f);
  EXPECT_NE(car.gear(), -1);
}

// The arguments are throttle, brake, steer and handbrake. Throttle, brake and handbrake are held
// to 0..1 and steer to -1..1, so 5, -2, -3, 9 become 1, 0, -1, 1.
TEST(CarDriving, InputsAreClampedToTheirRanges) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  t.drive(car, input(5, -2, -3, 9), 0.02);
  EXPECT_EQ(car.input.throttle, 1);
  EXPECT_EQ(car.input.brake, 0);
  EXPECT_EQ(car.input.steer, -1);
  EXPECT_EQ(car.input.handbrake, 1);
  // NaN fails every ordered comparison, so a plain clamp may let it through and spoil the physics
  // state. It has to become 0.
  DriveInput nan = input(std::nanf(""), 0, std::nanf(""));
  t.drive(car, nan, 0.02);
  EXPECT_EQ(car.input.throttle, 0);
  EXPECT_EQ(car.input.steer, 0);
}

TEST(CarDriving, HandbrakeAndFullSteerDriftStraightDrivingDoesNot) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  ASSERT_TRUE(t.settings->selectPreset(2));
  CarController& car = *t.player();
  t.seconds(1);
  bool drifted = false;
  car.setDriverInput(input(1));
  for (int i = 0; i < 250; ++i) {  // up to speed, straight
    t.seconds(0.02);
    drifted |= car.drifting();
  }
  EXPECT_GT(car.speed(), 60);
  EXPECT_FALSE(drifted) << "straight driving raised the drifting flag";

  car.setDriverInput(input(0.6f, 0, -1, 1));
  int driftingSteps = 0;
  for (int i = 0; i < 75; ++i) {
    t.seconds(0.02);
    driftingSteps += car.drifting();
    if (car.drifting()) {
      EXPECT_GT(std::abs(car.rearRightSidewaysSlip()), 0.25f);
    }
  }
  EXPECT_GT(driftingSteps, 10);
}

// A drift is a slide of a moving car: a handbrake spin on the spot slides the rear tyres as much, but
// goes nowhere and scores nothing.
TEST(CarDriving, ASpinOnTheSpotIsNoDrift) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  ASSERT_TRUE(t.settings->selectPreset(2));
  CarController& car = *t.player();
  t.seconds(1);
  t.drive(car, input(1), 1.5);
  car.setDriverInput(input(1, 0, 1, 1));  // a handbrake turn on full lock that spins the car round
  int slidingSlowly = 0, driftingSlowly = 0;
  for (int i = 0; i < 300; ++i) {
    t.seconds(0.02);
    bool slow = car.speed() < 20;
    slidingSlowly += slow && std::abs(car.rearRightSidewaysSlip()) > 0.25f;
    driftingSlowly += slow && car.drifting();
  }
  EXPECT_GT(slidingSlowly, 20) << "the spin no longer slides the rear tyres";
  EXPECT_EQ(driftingSlowly, 0);
}

TEST(CarDriving, NitrousBoosts) {
  float reached[2];
  for (int boost = 0; boost < 2; ++boost) {
    CarTestEngine t;
    ASSERT_TRUE(t.sandbox());
    CarController& car = *t.player();
    car.settings.engine.useNOS = true;
    // An engine the tyres can take more of: at full torque the first gear is short of grip, and
    // the boost would only spin the wheels.
    car.settings.engine.maxTorque = 120;
    t.seconds(0.5);
    DriveInput in = input(1);
    in.boost = static_cast<float>(boost);
    t.drive(car, in, 4);
    reached[boost] = car.object().position().z;
    EXPECT_EQ(car.boosting(), boost == 1);
  }
  EXPECT_GT(reached[1], reached[0] + 3);
}

// Counts the times a contact with an object named "Wall" begins; the comparison adds 1 or 0.
class HitCounter : public Component {
 public:
  int walls = 0;
  void onCollisionEnter(const Contact& c) override { walls += c.other->name() == "Wall"; }
};

TEST(CarDriving, AFastCarDoesNotPassThroughAThinWallAndHitsItOnce) {
  CarTestEngine t;
  t.engine.registry().add<HitCounter>("HitCounter");
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  auto* hits = car.object().addComponent<HitCounter>();
  t.seconds(0.5);
  // The wall stands across z = 60 from x = 28 to 52; aim at it from 30 m away at 60 m/s.
  t.engine.teleport(car.object(), {40, 0.1f, 30});
  car.rigidBody()->setVelocity({0, 0, 60});
  // The impact comes after 0.5 s; a car then held at rest against the wall may touch it anew as it
  // settles, which is not what this counts.
  t.seconds(1);
  EXPECT_LT(car.object().position().z, 60);
  EXPECT_EQ(hits->walls, 1);
}

TEST(CarDriving, TheDrivingCameraFollowsSmoothly) {
  CarTestEngine t;
  ASSERT_TRUE(t.sandbox());
  CarController& car = *t.player();
  GameObject& cam = *t.find("DriveCamera");
  car.setDriverInput(input(1, 0, 0.3f));
  Vec3 last = cam.position();
  float biggestJump = 0;
  for (int i = 0; i < 300; ++i) {  // 5 s at 60 frames a second
    t.frames(1);
    biggestJump = std::max(biggestJump, distance(cam.position(), last));
    last = cam.position();
  }
  // Projecting the offset onto the car's forward axis gives a positive distance when the camera is
  // behind the car.
  float behind = dot(car.object().position() - cam.position(), car.object().forward());
  EXPECT_GT(behind, 2);
  EXPECT_LT(distance(cam.position(), car.object().position()), 15);
  // Speed is in km/h, so / 3.6 / 60 gives metres per frame. At 90 km/h that is 25 m/s or about
  // 0.42 m, which allows a jump of about 0.88 m.
  EXPECT_LT(biggestJump, car.speed() / 3.6f / 60 * 2 + 0.05f);  // never more than twice the car's own step
  Vec3 look = cam.rotation().rotate({0, 0, 1});
  // A dot product of 0.95 keeps the car within about 18 degrees of the centre of the view.
  EXPECT_GT(dot(look, (car.object().position() - cam.position()).normalized()), 0.95f);
}

}  // namespace
}  // namespace zv::test
