// A respawn volume puts the player's car back at its spawn point still moving as it was, and lets
// every other car fall through.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/modes/police/PoliceClasses.h"
#include "helpers/TestEngine.h"

namespace zv::game {
namespace {

class Respawn : public ::testing::Test {
 protected:
  Respawn() {
    registerPhysicsClasses(t.engine.registry());
    registerPoliceFreeClasses(t.engine.registry());
    t.engine.addSystem<PhysicsWorld>(t.engine);
  }
  // A box car with a heading, dropped at speed into a respawn volume below it.
  void scene(const char* tag) {
    std::string json = R"js({"name": "s", "objects": [
      {"name": "Spawn", "position": [50, 10, 50]},
      {"name": "Fall", "position": [0, -20, 0], "components": [
        {"class": "BoxCollider", "isTrigger": true, "size": [100, 10, 100]},
        {"class": "freespawn", "spawn": "Spawn", "car": "Car"}]},
      {"name": "Car", "tag": ")js" +
                       std::string(tag) + R"js(", "position": [0, -12, 0], "rotation": [0, 30, 0],
       "components": [{"class": "RigidBody", "mass": 1000, "useGravity": false}, {"class": "BoxCollider", "size": [2, 1, 4]}]}]})js";
    ASSERT_TRUE(t.scene(json));
    t.frames(1, 0.02);  // the body is built in the first physics step
    car = t.find("Car");
    car->getComponent<RigidBody>()->setVelocity({3, -20, 4});
  }
  test::TestEngine t;
  GameObject* car = nullptr;
};

TEST_F(Respawn, PlayerCarReappearsAtTheSpawnPointWithItsMotionAndHeading) {
  scene("Player");
  for (int i = 0; i < 30 && car->position().x < 40; ++i) t.frames(1, 0.02);
  EXPECT_NEAR(car->position().x, 50, 0.5f);
  EXPECT_NEAR(car->position().z, 50, 0.5f);
  EXPECT_GT(car->position().y, 8);
  Vec3 v = car->getComponent<RigidBody>()->velocity();
  EXPECT_NEAR(v.x, 3, 0.1f);
  EXPECT_NEAR(v.y, -20, 0.5f);
  EXPECT_NEAR(v.z, 4, 0.1f);
  EXPECT_NEAR(car->rotation().yawDegrees(), 30, 0.5f);
}

TEST_F(Respawn, OtherCarsFallThrough) {
  scene("Racer");
  t.frames(30, 0.02);
  EXPECT_LT(car->position().y, -20);
  EXPECT_NEAR(car->position().x, 0.6f * 3, 1.0f);
}

}  // namespace
}  // namespace zv::game
