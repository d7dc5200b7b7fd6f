// The physics layer as the game meets it: ray casts, contact and trigger events, layers, teleports and
// camera visibility, each on a small scene run through real fixed steps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/physics/PhysicsTestKit.h"

namespace zv::test {
namespace {

// One unit high and centred at y = -0.5, so its top lies at y = 0 and resting heights below can be
// read straight from an object's half height.
const char* kGround = R"({"name": "Ground", "position": [0, -0.5, 0],
  "components": [{"class": "BoxCollider", "size": [200, 1, 200]}]})";

// Takes the objects as JSON separated by commas, with no comma at either end; the ground always
// comes first, and an empty list leaves it alone in the scene.
std::string scene(const std::string& objects) {
  return std::string(R"({"name": "t", "objects": [)") + kGround + (objects.empty() ? "" : ", ") + objects +
         "]}";
}

// The wall is centred at z = 3.35 and 0.3 deep, so its near face is at 3.35 - 0.15 = 3.2. The
// gate's near face, at 1.4, is closer, but triggers are passed over unless the options ask for
// them.
TEST(PhysicsRay, MeasuresAWallAndHonoursMaskAndTriggers) {
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(scene(R"(
    {"name": "Wall", "layer": 8, "position": [0, 1, 3.35], "components": [{"class": "BoxCollider", "size": [4, 2, 0.3]}]},
    {"name": "Gate", "position": [0, 1, 1.5], "components": [{"class": "BoxCollider", "size": [4, 2, 0.2], "isTrigger": true}]})")));
  t.physics->sync();
  auto hit = t.physics->raycast({0, 1, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.2f, 0.01f);
  EXPECT_NEAR(hit->point.z, 3.2f, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
  EXPECT_EQ(hit->object->name(), "Wall");

  EXPECT_FALSE(t.physics->raycast({0, 1, 0}, {0, 0, 1}, 3.1f));            // out of reach
  // Bit 8 is the wall's layer. With it cleared the ray has nothing left to meet, since it runs
  // level one unit above the ground.
  EXPECT_FALSE(t.physics->raycast({0, 1, 0}, {0, 0, 1}, 10, ~(1u << 8)));  // wall's layer masked off
  RayOptions withTriggers;
  withTriggers.hitTriggers = true;
  // With triggers counted, the gate at 1.4 is nearer than the wall at 3.2 and must win.
  EXPECT_EQ(t.physics->raycast({0, 1, 0}, {0, 0, 1}, 10, withTriggers)->object->name(), "Gate");
}

// Boxes are answered by an exact slab test instead of Bullet's convex cast; over a spread of rays
// (straight down like a wheel's, slanted, grazing, onto tilted, thin and kerb-sized boxes) both must
// agree on what is hit, where and facing which way.
TEST(PhysicsRay, ExactBoxTestAgreesWithBulletsCast) {
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(scene(R"(
    {"name": "Kerb", "position": [3, 0.075, 0], "rotation": [0, 20, 0], "components": [{"class": "BoxCollider", "size": [0.6, 0.15, 8]}]},
    {"name": "Ramp", "position": [-4, 0.4, 2], "rotation": [12, 0, -8], "components": [{"class": "BoxCollider", "size": [3, 0.3, 5]}]},
    {"name": "Sheet", "position": [0, 0.6, -4], "components": [{"class": "BoxCollider", "size": [4, 0.002, 4]}]},
    {"name": "Block", "position": [0, 1, 6], "rotation": [30, 45, 10], "components": [{"class": "BoxCollider", "size": [1.5, 1.5, 1.5]}]})")));
  t.physics->sync();
  RayOptions options;
  int hits = 0;
  for (float x = -7; x <= 7; x += 0.7f)
    for (float z = -7; z <= 8; z += 0.9f)
      for (Vec3 dir : {Vec3{0, -1, 0}, Vec3{0.3f, -1, 0.1f}, Vec3{-0.2f, -0.4f, 1}, Vec3{1, -0.05f, 0}}) {
        // Every ray starts above the boxes, never inside one: the tallest, the block, reaches at
        // most 1 + 0.75 * sqrt(3), about 2.3, however it is turned.
        Vec3 from{x, 2.5f, z};
        auto exact = t.physics->raycast(from, dir, 6, options);
        auto bullet = t.physics->raycastWithBullet(from, dir, 6, options);
        // An assertion that stops the test, because the comparisons below read both results and
        // one of them would be empty.
        ASSERT_EQ(exact.has_value(), bullet.has_value()) << x << " " << z;
        if (!exact) continue;
        ++hits;
        EXPECT_EQ(exact->object, bullet->object) << x << " " << z;
        EXPECT_NEAR(exact->distance, bullet->distance, 1e-3f) << x << " " << z;
        EXPECT_LT((exact->point - bullet->point).length(), 1e-3f) << x << " " << z;
        // For unit normals a dot product above 0.999 allows about 2.5 degrees between them.
        EXPECT_GT(dot(exact->normal, bullet->normal), 0.999f) << x << " " << z;
      }
  // If every ray missed, the two casts would agree without comparing anything; this rules that
  // out.
  EXPECT_GT(hits, 0);
}

// Rays sharing one gathered walk of the broadphase (a car's wheels) must answer as lone rays, ties
// between boxes whose tops lie level included (which one wins is the walk's order), over bodies,
// triggers, a masked layer and the car itself; rays that leave the gathered box, or come after a
// step, are cast as usual.
TEST(PhysicsRay, RaysSharingAWalkAnswerAsLoneRays) {
  PhysicsTestEngine t;
  std::string objects;
  // Eight pieces along x and five along z, 1.5 apart and 2 wide, so neighbours overlap by 0.5 and
  // their tops all lie at y = 0.2. Piece 9 has column 9 % 8 = 1 and row 9 / 8 = 1, which puts it
  // at x = -4.5, z = -1.5. A downward ray in an overlap meets two or more boxes at the same
  // distance, the tie this test is after.
  for (int i = 0; i < 40; ++i)  // overlapping road pieces, tops level
    objects += (i ? ", " : "") + std::string(R"({"name": "Piece)") + std::to_string(i) +
               R"(", "position": [)" + std::to_string(static_cast<float>(i % 8) * 1.5f - 6) + ", 0.1, " +
               std::to_string(static_cast<float>(i / 8) * 1.5f - 3) +
               R"(], "components": [{"class": "BoxCollider", "size": [2, 0.2, 2]}]})";
  ASSERT_TRUE(t.scene(scene(objects + R"(,
    {"name": "Crate", "position": [1, 1.5, 0], "components": [{"class": "RigidBody", "mass": 50}, {"class": "BoxCollider", "size": [1, 1, 1]}]},
    {"name": "Car", "position": [-2, 1, 1], "components": [{"class": "RigidBody", "mass": 900}, {"class": "BoxCollider", "size": [1.8, 0.8, 4]}]},
    {"name": "Zone", "position": [3, 0.5, 2], "components": [{"class": "BoxCollider", "size": [2, 1, 2], "isTrigger": true}]},
    {"name": "Ball", "layer": 8, "position": [-4, 0.5, -2], "components": [{"class": "SphereCollider", "radius": 0.5}]})")));
  t.physics->sync();
  RayOptions options;
  // The car's own body is left out, as a wheel's ray must not hit the car it belongs to.
  options.ignore = t.get<RigidBody>("Car");
  options.layerMask = ~(1u << 9);
  RayNeighbourhood near;
  int shared = 0;
  // The first round casts over the scene as loaded, the second after half a second of motion has
  // moved the bodies.
  for (int round = 0; round < 2; ++round) {
    // The same object is gathered into again each round, so the second round's rays use the
    // bodies' new places. The grid below runs from x = -8 to 7 and z = -5 to 5, wider than this
    // box, so some rays begin outside it.
    t.physics->gatherNear({-7, -1, -4}, {6, 3, 4}, near);
    for (float x = -8; x <= 7; x += 0.37f)
      for (float z = -5; z <= 5; z += 0.41f)
        for (Vec3 dir : {Vec3{0, -1, 0}, Vec3{0.2f, -1, -0.1f}}) {
          Vec3 from{x, 2.5f, z};
          auto lone = t.physics->raycast(from, dir, 3, options);
          auto walked = t.physics->raycast(near, from, dir, 3, options);
          ASSERT_EQ(lone.has_value(), walked.has_value()) << x << " " << z;
          // Counts rays that start over the gathered box, hit or miss; the check after the loops
          // proves that the shared path was given plenty of them.
          shared += x > -7 && x < 6 && z > -4 && z < 4;
          if (!lone) continue;
          EXPECT_EQ(lone->object, walked->object) << x << " " << z;
          EXPECT_EQ(lone->collider, walked->collider) << x << " " << z;
          EXPECT_EQ(lone->body, walked->body) << x << " " << z;
          // Compared exactly, not within a tolerance: sharing the walk may change how boxes are
          // found, not the arithmetic of the answer.
          EXPECT_EQ(lone->distance, walked->distance) << x << " " << z;
          EXPECT_EQ(lone->normal, walked->normal) << x << " " << z;
        }
    t.seconds(0.5);  // the crate falls onto the road: the gathered walk is out of date
  }
  EXPECT_GT(shared, 500);
}

TEST(PhysicsContacts, BeginOncePerHit) {
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(scene(R"(
    {"name": "Crate", "position": [0, 2, 0], "components": [
      {"class": "RigidBody", "mass": 10}, {"class": "BoxCollider"}, {"class": "EventRecorder"}]})")));
  auto* crate = t.find("Crate");
  auto* rec = crate->getComponent<EventRecorder>();
  t.seconds(3);  // falls, bounces on its margin, settles
  // The small bounces while settling must not count as new hits, so three seconds of falling and
  // resting give a single contact.
  EXPECT_EQ(rec->count("contact:Ground"), 1);
  // Half the height of the unit box, resting on ground whose top is y = 0.
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);

  // Lifting the crate away ends the old contact, so landing again is a new hit. The recorder is
  // not cleared, hence a total of 2.
  t.engine.teleport(*crate, {0, 3, 0});
  t.seconds(3);
  EXPECT_EQ(rec->count("contact:Ground"), 2);
}

TEST(PhysicsTriggers, EnterStayExitOncePerCrossingWithTheTriggersName) {
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(scene(R"(
    {"name": "col1", "position": [0, 1, 5], "components": [
      {"class": "BoxCollider", "size": [4, 2, 1], "isTrigger": true}, {"class": "EventRecorder"}]},
    {"name": "Ball", "position": [0, 1, 0], "components": [
      {"class": "RigidBody", "mass": 1, "useGravity": false}, {"class": "SphereCollider", "radius": 0.3},
      {"class": "EventRecorder"}]})")));
  t.physics->sync();
  t.get<RigidBody>("Ball")->setVelocity({0, 0, 5});
  // Without gravity the ball keeps its height and covers 12.5 units in this time, so it is well
  // clear of the gate at the end.
  t.seconds(2.5);  // crosses z = 4.2 .. 5.8 at 5 m/s: inside for about 0.32 s
  auto* ball = t.get<EventRecorder>("Ball");
  EXPECT_EQ(ball->count("enter:col1"), 1);
  EXPECT_EQ(ball->count("exit:col1"), 1);
  // The gate spans z = 4.5 to 5.5, widened by the ball's radius of 0.3 at each end. Those 1.6
  // units at 5 m/s take 0.32 s, or 16 steps of 0.02 s; the limits of 12 and 18 leave room for the
  // steps at the edges.
  EXPECT_GE(ball->count("stay:col1"), 12);
  EXPECT_LE(ball->count("stay:col1"), 18);
  // Both sides are told, each with the other's name, though only the ball has a body.
  auto* gate = t.get<EventRecorder>("col1");
  EXPECT_EQ(gate->count("enter:Ball"), 1);
  EXPECT_EQ(gate->count("exit:Ball"), 1);
  // Enter comes first, exit last.
  EXPECT_EQ(ball->log.front(), "enter:col1");
  // Being last also shows that no stay is reported once the ball has left.
  EXPECT_EQ(ball->log.back(), "exit:col1");
}

TEST(PhysicsLayers, IgnoredPairFallsThrough) {
  PhysicsTestEngine t;
  // Switches off only the pair of layer 30 and layer 0, the layer of the ground, which names none
  // in its JSON.
  t.physics->layers().set(0, 30, false);
  ASSERT_TRUE(t.scene(scene(R"(
    {"name": "Ghost", "layer": 30, "position": [0, 1, 0], "components": [{"class": "RigidBody"}, {"class": "BoxCollider"}]},
    {"name": "Solid", "layer": 8, "position": [3, 1, 0], "components": [{"class": "RigidBody"}, {"class": "BoxCollider"}]})")));
  t.seconds(1);
  // One second of free fall is about 4.9 units, which takes the ghost from y = 1 to nearly -4,
  // well past this mark. The solid box on layer 8 shows that other pairs still collide.
  EXPECT_LT(t.find("Ghost")->position().y, -1);
  EXPECT_NEAR(t.find("Solid")->position().y, 0.5f, 0.02f);
}

TEST(PhysicsBodies, TeleportKeepsMotionAndMovesByHandAreFollowed) {
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(scene(R"(
    {"name": "Puck", "position": [0, 5, 0], "components": [{"class": "RigidBody", "useGravity": false}, {"class": "SphereCollider"}]})")));
  t.physics->sync();
  auto* puck = t.get<RigidBody>("Puck");
  puck->setVelocity({2, 0, 0});
  t.seconds(1);
  EXPECT_NEAR(puck->object().position().x, 2, 0.01f);
  // The teleport sets x back to 0 but must keep the velocity, so another second at 2 m/s brings x
  // to 2 again, now at z = 10.
  t.engine.teleport(puck->object(), {0, 5, 10});
  t.seconds(1);
  EXPECT_NEAR(puck->object().position().x, 2, 0.01f);
  EXPECT_NEAR(puck->object().position().z, 10, 0.01f);
  // A plain position change, without teleport, must also reach the body: if the next step wrote
  // the body's old place back, z would return to 10. From x = 0, half a second at 2 m/s gives x =
  // 1, so the motion survives too.
  puck->object().setPosition({0, 5, 20});  // by hand, as level setup moves a car holder
  t.seconds(0.5);
  EXPECT_NEAR(puck->object().position().z, 20, 0.01f);
  EXPECT_NEAR(puck->object().position().x, 1, 0.01f);
}

TEST(PhysicsVisibility, CameraTellsRenderersWhenTheyComeAndGo) {
  PhysicsTestEngine t;
  ASSERT_TRUE(t.scene(R"({"name": "v", "objects": [
    {"name": "Cam", "components": [{"class": "Camera", "fov": 60, "farClip": 100}]},
    {"name": "Ahead", "position": [0, 0, 10], "components": [{"class": "MeshRenderer"}, {"class": "EventRecorder"}]},
    {"name": "Behind", "position": [0, 0, -10], "components": [{"class": "MeshRenderer"}, {"class": "EventRecorder"}]},
    {"name": "Edge", "position": [12, 0, 10], "components": [{"class": "MeshRenderer", "size": [6, 1, 1]}, {"class": "EventRecorder"}]}]})"));
  t.frames(1);
  EXPECT_TRUE(t.get<MeshRenderer>("Ahead")->visible);
  EXPECT_FALSE(t.get<MeshRenderer>("Behind")->visible);
  // Six units wide and centred at x = 12, it spans 9 to 15, and its near end is what reaches into
  // view.
  EXPECT_TRUE(t.get<MeshRenderer>("Edge")->visible);  // its centre is outside, its bounds are not
  EXPECT_EQ(t.get<EventRecorder>("Ahead")->log, std::vector<std::string>{"visible"});
  // Starting out of view is not a change, so no invisible event is sent.
  EXPECT_TRUE(t.get<EventRecorder>("Behind")->log.empty());

  t.find("Cam")->setRotation(Quat::yaw(180));
  // Two frames, yet each recorder gains one entry: events are sent when visibility changes, not on
  // every frame.
  t.frames(2);
  EXPECT_EQ(t.get<EventRecorder>("Ahead")->log, (std::vector<std::string>{"visible", "invisible"}));
  EXPECT_EQ(t.get<EventRecorder>("Behind")->log, std::vector<std::string>{"visible"});

  t.find("Cam")->setActive(false);  // no camera: nothing is seen
  t.frames(1);
  // The turned camera had just made this one visible, so false here is a real change and not a
  // starting value.
  EXPECT_FALSE(t.get<MeshRenderer>("Behind")->visible);
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// The file's text and what must hold after loading it: the result, the substep count and whether
// layers 8 and 9 still collide.
struct SettingsCase {
  const char* text;
  bool ok;
  int substeps;
  bool eightMeetsNine;
};

class PhysicsSettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(PhysicsSettingsFile, ReadsOrFallsBackWithALogLine) {
  const SettingsCase& c = GetParam();
  // One file per process: ctest runs the cases side by side.
  std::string path = ::testing::TempDir() + "zv-physics-settings-" + std::to_string(getpid()) + ".json";
  {
    // The stream lives in its own block so that it is closed, and the text written out, before the
    // loader opens the file.
    std::ofstream out(path);
    out << c.text;
  }
  Log log;
  log.setEcho(false);
  PhysicsSettings s;
  // A value that no row expects, so settings left untouched by a failed load, or by a file that
  // does not name substeps, would show up as 7 instead of the default 4.
  s.substeps = 7;
  EXPECT_EQ(loadPhysicsSettings(path, s, log), c.ok);
  EXPECT_EQ(s.substeps, c.substeps);
  EXPECT_EQ(s.layers.collide(8, 9), c.eightMeetsNine);
  // The file gives the pair once, as 8 and 9; the rule must hold whichever layer is asked about
  // first.
  EXPECT_EQ(s.layers.collide(9, 8), c.eightMeetsNine);
  // An error is logged exactly when the load fails, so a good file must stay quiet.
  EXPECT_EQ(log.seen("error"), !c.ok);
}

// The failing rows are a layer past 31, the last bit of a 32-bit mask; a flat list where pairs are
// needed; a substep count of 0; and text cut off before its closing brace. Each must end with the
// defaults, 4 substeps and the pair colliding. The cut-off row names 4, the same as the default,
// so there it is the result and the log that tell failure from success.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsSettingsFile,
                         ::testing::Values(SettingsCase{R"({"substeps": 5, "ignore": [[8, 9]]})", true, 5,
                                                        false},
                                           SettingsCase{R"({"comment": "defaults"})", true, 4, true},
                                           SettingsCase{R"({"ignore": [[8, 32]]})", false, 4, true},
                                           SettingsCase{R"({"ignore": [8, 9]})", false, 4, true},
                                           SettingsCase{R"({"substeps": 0})", false, 4, true},
                                           SettingsCase{R"({"substeps": 4,)", false, 4, true}));

}  // namespace
}  // namespace zv::test
