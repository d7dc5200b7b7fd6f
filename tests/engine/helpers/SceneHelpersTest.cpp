// The small scene behaviours, each in the scene setting that shows its rule.
#include <gtest/gtest.h>

#include "engine/graphics/Graphics.h"
#include "engine/physics/PhysicsWorld.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

class SceneHelpers : public ::testing::Test {
 protected:
  SceneHelpers() {
    registerPhysicsClasses(t.engine.registry());
    t.engine.addSystem<PhysicsWorld>(t.engine);
  }
  bool shown(const char* path) {
    GameObject* o = t.find(path);
    return o && o->activeInHierarchy();
  }
  test::TestEngine t;
};

// The glow follows the light every frame, on from exactly 0.3.
TEST_F(SceneHelpers, LightacShowsItsGlowFromExactlyPointThree) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Lamp", "components": [{"class": "Light", "intensity": 0}, {"class": "lightac", "LightTex": ["Glow", "Halo"]}]},
    {"name": "Glow"}, {"name": "Halo"}]})"));
  auto* light = t.find("Lamp")->getComponent<Light>();
  struct Case {
    float intensity;
    bool glow;
  };
  for (Case c : {Case{0, false}, Case{0.3f, true}, Case{0.29f, false}, Case{1, true}, Case{0.2999f, false}}) {
    light->intensity = c.intensity;
    t.frames(1);
    EXPECT_EQ(shown("Glow"), c.glow) << c.intensity;
    EXPECT_EQ(shown("Halo"), c.glow) << c.intensity;
  }
}

// Glow objects shown in the scene go dark at the start and light up only after the whole seconds.
TEST_F(SceneHelpers, LightacsureHidesAtStartAndLightsAfterItsSeconds) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Timer", "components": [{"class": "lightacsure", "saniye": 2, "LightTex": ["Glow"]}]},
    {"name": "Glow"}]})"));
  t.frames(1);
  EXPECT_FALSE(shown("Glow"));
  t.frames(115);  // 1.93 s
  EXPECT_FALSE(shown("Glow"));
  t.frames(8);
  EXPECT_TRUE(shown("Glow"));
}

// Hiding the timer's object before its time keeps the glow dark (a routine ends with its object).
TEST_F(SceneHelpers, LightacsureHiddenEarlyStaysDark) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Timer", "components": [{"class": "lightacsure", "saniye": 1, "LightTex": ["Glow"]}]},
    {"name": "Glow"}]})"));
  t.frames(10);
  t.find("Timer")->setActive(false);
  t.frames(120);
  EXPECT_FALSE(shown("Glow"));
}

TEST_F(SceneHelpers, OnEnablefalseHidesWhileShownAndBringsBackWhenHidden) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Glow", "components": [{"class": "OnEnablefalse", "kapaobje": "Shade"}]},
    {"name": "Shade"}]})"));
  // At once, as the scene comes in: no frame shows both.
  EXPECT_FALSE(shown("Shade"));
  t.find("Glow")->setActive(false);
  EXPECT_TRUE(shown("Shade"));
  t.find("Glow")->setActive(true);
  EXPECT_FALSE(shown("Shade"));
}

// Two scrolling surfaces, the second made a while after the first, read the same clock.
TEST_F(SceneHelpers, KaydirSurfacesMadeAtDifferentTimesScrollInStep) {
  const char* belt = R"([{"name": "%s", "components": [{"class": "MeshRenderer"}, {"class": "kaydir"}]}])";
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": []})"));
  char json[256];
  std::snprintf(json, sizeof json, belt, "First");
  t.engine.scenes().spawn(nlohmann::json::parse(json), "test");
  t.frames(37);
  std::snprintf(json, sizeof json, belt, "Second");
  t.engine.scenes().spawn(nlohmann::json::parse(json), "test");
  t.frames(1);
  auto offset = [&](const char* name) { return t.find(name)->getComponent<MeshRenderer>()->mat().offsetX; };
  EXPECT_FLOAT_EQ(offset("First"), offset("Second"));
  EXPECT_NEAR(offset("First"), -0.5 * t.engine.time().time, 1e-5);
  float before = offset("First");
  t.frames(60);
  EXPECT_NEAR(offset("First") - before, -0.5, 1e-4);
  EXPECT_FLOAT_EQ(offset("First"), offset("Second"));
}

// The timed routine stops if its object is hidden; the delayed call goes on regardless.
TEST_F(SceneHelpers, TimedRemovalsAndTheirDifferenceWhenHidden) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Routine", "components": [{"class": "DestroyTime", "zaman": 0.5}]},
    {"name": "Call", "components": [{"class": "yoket", "sure": 0.5}]},
    {"name": "HiddenRoutine", "components": [{"class": "DestroyTime", "zaman": 0.5}]},
    {"name": "HiddenCall", "components": [{"class": "yoket", "sure": 0.5}]}]})"));
  t.frames(2);
  t.find("HiddenRoutine")->setActive(false);
  t.find("HiddenCall")->setActive(false);
  t.frames(25);
  EXPECT_NE(t.find("Routine"), nullptr);
  EXPECT_NE(t.find("Call"), nullptr);
  t.frames(10);
  EXPECT_EQ(t.find("Routine"), nullptr);
  EXPECT_EQ(t.find("Call"), nullptr);
  EXPECT_EQ(t.find("HiddenCall"), nullptr);
  EXPECT_NE(t.find("HiddenRoutine"), nullptr);
}

TEST_F(SceneHelpers, StartDestroyRemovesOnlyOnceShownAndMeshdisableKeepsTheCollider) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Starter", "active": false, "components": [{"class": "StartDestroy", "sil": "Doomed"}]},
    {"name": "Doomed"},
    {"name": "Wall", "components": [{"class": "BoxCollider", "size": [4, 4, 1]}, {"class": "MeshRenderer"}, {"class": "meshdisable"}]}]})"));
  t.frames(3);
  EXPECT_NE(t.find("Doomed"), nullptr);
  t.find("Starter")->setActive(true);
  t.frames(2);
  EXPECT_EQ(t.find("Doomed"), nullptr);
  EXPECT_FALSE(t.find("Wall")->getComponent<MeshRenderer>()->enabled());
  auto hit = t.engine.system<PhysicsWorld>()->raycast({0, 0, -5}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, t.find("Wall"));
}

// A tap over the cube fires its actions, the click line first; a tap beside it does nothing.
TEST_F(SceneHelpers, ObjectClickFiresOnlyForATapOverItsObject) {
  ASSERT_TRUE(t.scene(R"({"name": "t", "objects": [
    {"name": "Cam", "position": [0, 0, -10], "components": [{"class": "Camera", "fov": 60}]},
    {"name": "Cube", "components": [{"class": "BoxCollider", "size": [2, 2, 2]},
      {"class": "ObjectClick", "anEvent": ["Flag:BlurEffect.enable", "Cube:ObjectClick.EventClick"]}]},
    {"name": "Flag", "components": [{"class": "BlurEffect"}]}]})"));
  t.frames(2);
  auto tap = [&](float x, float y) {
    t.engine.input().touchDown(0, {x, y});
    t.frames(1);
    t.engine.input().touchUp(0);
    t.frames(1);
  };
  auto* flag = t.find("Flag")->getComponent<BlurEffect>();
  tap(200, 540);
  EXPECT_FALSE(flag->on);
  EXPECT_FALSE(t.engine.log().seen("You clicked the cube!"));
  tap(960, 540);
  EXPECT_TRUE(flag->on);
  EXPECT_TRUE(t.engine.log().seen("You clicked the cube!"));
  EXPECT_TRUE(t.engine.log().seen("EventClick"));
}

}  // namespace
}  // namespace zv
