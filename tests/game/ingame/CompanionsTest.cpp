// The small companions of the play scenes: the computer cars' layer and engine note, the map icon and
// the target arrow, each in the scene setting that shows its rule.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/ingame/AISound.h"
#include "game/ingame/AiCarTani.h"
#include "game/ingame/hedefalma.h"
#include "game/ingame/hedefsecmanager.h"
#include "game/ingame/mapcamico.h"
#include "game/modes/drift/DriftClasses.h"
#include "helpers/TestEngine.h"

namespace zv::game {
namespace {

// Each test loads a tiny scene around one component, steps the engine, and compares the result
// with a value worked out by hand. The fixture registers the classes before a scene names them,
// and adds physics and audio because the engine note needs a moving body and a source. Inputs come
// from the store, a body's velocity, another object's transform or a direct call, and take effect
// in the frames run afterwards.
class Companions : public ::testing::Test {
 protected:
  Companions() {
    registerPhysicsClasses(t.engine.registry());
    registerAudioClasses(t.engine.registry());
    registerDriftClasses(t.engine.registry());
    t.engine.addSystem<PhysicsWorld>(t.engine);
    t.engine.addSystem<AudioSystem>(t.engine);
  }
  test::TestEngine t;
};

struct LayerCase {
  int levelhangi;
  int layer;
};

TEST_F(Companions, ComputerCarLayerFollowsTheMode) {
  // The scene puts the car on layer 7, a value neither mode sets, so a 7 at the end means the
  // layer was left alone: 0 gives 0, 1 gives 30, and 2 or -1 change nothing.
  for (LayerCase c : {LayerCase{0, 0}, LayerCase{1, 30}, LayerCase{2, 7}, LayerCase{-1, 7}}) {
    t.engine.store().writeInt("levelhangi", c.levelhangi);
    ASSERT_TRUE(t.scene(
        R"js({"name": "s", "objects": [{"name": "Ai", "layer": 7, "components": [{"class": "AiCarTani"}]}]})js"));
    t.frames(1);
    EXPECT_EQ(t.find("Ai")->layer(), c.layer) << "levelhangi " << c.levelhangi;
  }
}

TEST_F(Companions, EngineNoteFollowsTheSpeed) {
  ASSERT_TRUE(t.scene(R"js({"name": "s", "objects": [{"name": "Ai", "components": [
      {"class": "RigidBody", "useGravity": false, "drag": 0}, {"class": "BoxCollider"},
      {"class": "AudioSource", "clip": "engine", "loop": true},
      {"class": "AISound", "CarAudio": ".", "rigidbody": "."}]}]})js"));
  auto* body = t.find("Ai")->getComponent<RigidBody>();
  auto* sound = t.find("Ai")->getComponent<AudioSource>();
  // Pitch is speed over 13, so these give 0.5, 1 and 2. Gravity and drag are off in the scene so
  // that the speed set just before the measured frame is still there when the pitch is read.
  for (float speed : {6.5f, 13.0f, 26.0f}) {
    t.frames(2, 0.02);
    body->setVelocity({0, 0, speed});
    t.frames(1, 0.02);
    EXPECT_NEAR(sound->pitch, speed / 13.0f, 0.01f) << speed << " m/s";
  }
}

TEST_F(Companions, MapIconLiesFlatBelowTheCarAndTurnsWithIt) {
  // The js delimiter is needed because the name Player(Drift) followed by its quote would end a
  // plain raw string.
  ASSERT_TRUE(t.scene(R"js({"name": "s", "objects": [
      {"name": "Player(Drift)", "position": [12, 3, -40], "rotation": [0, 45, 0]},
      {"name": "Icon", "position": [1, 1, 1], "components": [{"class": "mapcamico"}]}]
})js"));
  t.frames(20, 0.02);  // not yet looked up: it stays where the scene put it
  EXPECT_FLOAT_EQ(t.find("Icon")->position().y, 1);
  // The lookup has not happened after 0.4 s but must have by 0.8 s; the icon then takes the car's
  // x and z, with y at -5.
  t.frames(20, 0.02);
  GameObject* icon = t.find("Icon");
  EXPECT_NEAR(icon->position().x, 12, 1e-4);
  EXPECT_NEAR(icon->position().y, -5, 1e-4);
  EXPECT_NEAR(icon->position().z, -40, 1e-4);
  Quat want = Quat::euler({90, 45, 0}), got = icon->rotation();
  // A quaternion and its negative are the same turn, so the absolute value of the dot product is
  // compared with 1.
  EXPECT_NEAR(std::abs(want.x * got.x + want.y * got.y + want.z * got.z + want.w * got.w), 1, 1e-5);
}

TEST_F(Companions, ArrowFacesWhoeverCalledLast) {
  ASSERT_TRUE(t.scene(R"js({"name": "s", "objects": [
      {"name": "Cars", "components": [{"class": "hedefsecmanager"}], "children": [
        {"name": "hedefsec", "components": [{"class": "hedefalma"}]}]},
      {"name": "A", "position": [10, 0, 0]}, {"name": "B", "position": [0, 0, -10]}]})js"));
  t.frames(1);
  auto* manager = t.find("Cars")->getComponent<hedefsecmanager>();
  auto* arrow = t.find("Cars/hedefsec")->getComponent<hedefalma>();
  // Until a checkpoint is handed over, the target is the manager's own object.
  EXPECT_EQ(arrow->target.get(), t.find("Cars"));
  for (const char* goal : {"A", "B"}) {
    manager->checkpoint = Ref<GameObject>(t.find(goal)->shared_from_this());
    manager->yenile();
    t.frames(1);
    // The goal's position serves as the direction because the arrow sits at the origin: B at (0,
    // 0, -10) wants a forward of (0, 0, -1).
    Vec3 f = arrow->object().forward(), to = t.find(goal)->position().normalized();
    EXPECT_NEAR(dot(f, to), 1, 1e-4) << goal;
  }
}

}  // namespace
}  // namespace zv::game
