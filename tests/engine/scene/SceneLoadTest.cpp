/*
 * Builds scenes from JSON text and from the list of scene files, and checks what the scene manager
 * does with good, broken and queued ones. Setup registers Holder and reads the scene list before
 * each test, since scenes use the class and loads by name or position use the list. A load by name
 * or position only queues the change, which the end of the frame or applyPending carries out. A
 * refused load must leave the running scene in place.
 */
#include <gtest/gtest.h>

#include "helpers/TestEngine.h"

namespace zv {
namespace {

// Gives the loader a field of each kind to fill: an object, a component, two sorts of number and a
// list. The names given in describe are the keys a scene file uses.
class Holder : public Component {
 public:
  Ref<GameObject> other;
  Ref<Counter> counter;
  float speed = 0;
  int count = 0;
  std::vector<Ref<GameObject>> list;
  static void describe(ClassBuilder<Holder>& b) {
    b.field("other", &Holder::other);
    b.field("counter", &Holder::counter);
    // The lower bound is checked on loading: a speed of -1 is refused, not clamped.
    b.field("speed", &Holder::speed).min(0);
    b.field("count", &Holder::count);
    b.field("list", &Holder::list);
  }
};

class SceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.engine.registry().add<Holder>("Holder");
    t.engine.scenes().loadList();
  }
  test::TestEngine t;
};

// A refers to B and B/C, which come later in the file, so references can be resolved only once the
// objects exist. The path "B" gives the Counter on that object when the field holds a component.
// The override path "Lid" is relative to the prefab's own root, here Box1.
TEST_F(SceneLoadTest, ReferencesPrefabsAndOverrides) {
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [
      {"name": "A", "components": [{"class": "Holder", "other": "B/C", "counter": "B", "speed": 2.5,
                                     "list": ["B", "B/C"]}]},
      {"name": "B", "components": [{"class": "Counter"}], "children": [{"name": "C"}]},
      {"name": "Twice", "components": [{"class": "Counter", "interval": 1}, {"class": "Counter", "interval": 2}]},
      {"prefab": "crate", "name": "Box1", "overrides": {"Lid": {"active": false}}}]})"));
  auto* h = t.find("A")->getComponent<Holder>();
  EXPECT_EQ(h->other.get(), t.find("B/C"));
  EXPECT_EQ(h->counter.get(), t.find("B")->getComponent<Counter>());
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  ASSERT_EQ(h->list.size(), 2u);
  EXPECT_EQ(h->list[1].get(), t.find("B/C"));
  // Listed twice on one object: two components, each with its own fields.
  auto& twice = t.find("Twice")->components();
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_FLOAT_EQ(static_cast<Counter&>(*twice[1]).interval, 2.0f);
  ASSERT_NE(t.find("Box1"), nullptr);
  EXPECT_FALSE(t.find("Box1/Lid")->activeSelf());
}

TEST_F(SceneLoadTest, BrokenScenesAreRefusedAndTheRunningSceneStays) {
  ASSERT_TRUE(t.scene(R"({"name": "Good", "objects": [{"name": "Keep"}]})"));
  struct Row {
    const char* json;
    const char* wantInError;
  };
  // Most rows expect the JSON path of the faulty value, down through children and components. A
  // count of 1.5 is refused instead of being cut to 1, and unknown keys are errors, so a misspelt
  // "sped" cannot pass unnoticed.
  const Row rows[] = {
      {R"({"name": "X", "objects": [ {"name": )", "not valid JSON"},
      {R"({"name": "X", "objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
       "$.objects[0].components[0].class: unknown class \"Nope\""},
      {R"({"name": "X", "objects": [{"name": "A", "components": [{"class": "Holder", "sped": 1}]}]})",
       "$.objects[0].components[0].sped: class Holder has no field"},
      {R"({"name": "X", "objects": [{"name": "A", "components": [{"class": "Holder", "speed": "fast"}]}]})",
       "$.objects[0].components[0].speed: expected a number, got a string"},
      {R"({"name": "X", "objects": [{"name": "A", "components": [{"class": "Holder", "speed": -1}]}]})",
       "speed: must be at least 0"},
      {R"({"name": "X", "objects": [{"name": "A", "components": [{"class": "Holder", "count": 1.5}]}]})",
       "count: expected a whole 32-bit number"},
      {R"({"name": "X", "objects": [{"name": "A", "children": [{"name": "B",
           "components": [{"class": "Holder", "other": "Missing/Path"}]}]}]})",
       "$.objects[0].children[0].components[0].other: no object at path \"Missing/Path\""},
      {R"({"name": "X", "objects": [{"name": "A", "colour": 1}]})", "$.objects[0].colour: unknown key"},
      {R"({"name": "X", "objects": [{"prefab": "nope"}]})", "$.objects[0].prefab"},
      {R"({"objects": []})", "$.name"},
  };
  for (const Row& r : rows) {
    EXPECT_FALSE(t.engine.scenes().loadFromText(r.json, "bad.json")) << r.json;
    EXPECT_NE(t.engine.scenes().lastError().find(r.wantInError), std::string::npos)
        << "error was: " << t.engine.scenes().lastError();
    EXPECT_NE(t.engine.scenes().lastError().find("bad.json"), std::string::npos);
    // Running a frame would bring out a swap that the refused load had left queued.
    t.frames(1);
    EXPECT_EQ(t.engine.scenes().currentName(), "Good");
    EXPECT_NE(t.find("Keep"), nullptr);
  }
}

TEST_F(SceneLoadTest, SceneListRefusesASecondSceneOfTheSameName) {
  // Broken is listed although loading it is refused further down, so being in the list does not
  // mean that a scene can be loaded.
  EXPECT_EQ(t.engine.scenes().list(), (std::vector<std::string>{"First", "Second", "Broken"}));
  EXPECT_TRUE(t.engine.log().contains("a second scene named \"First\""));
}

TEST_F(SceneLoadTest, AsyncLoadReplacesAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  ASSERT_TRUE(t.engine.scenes().load("First"));
  // Carries out the queued load at once, without running a frame.
  t.engine.scenes().applyPending();
  GameObject* keeper = t.find("Keeper");
  ASSERT_NE(keeper, nullptr);
  // A Ref turns empty when its object is destroyed, which a plain pointer could not show after the
  // swap.
  Ref<GameObject> oldLoader(t.find("Loader")->shared_from_this());

  ASSERT_TRUE(t.engine.scenes().load(1));  // by position: "Second"
  EXPECT_EQ(t.engine.scenes().currentName(), "First") << "the request returns at once";
  EXPECT_TRUE(oldLoader);
  t.frames(1);
  EXPECT_EQ(t.engine.scenes().currentName(), "Second");
  EXPECT_FALSE(oldLoader);
  // The same address means that the object itself was carried over, not built anew.
  EXPECT_EQ(t.find("Keeper"), keeper);
  EXPECT_NE(t.find("Floor"), nullptr);

  // Two requests before the swap: the first is carried out.
  ASSERT_TRUE(t.engine.scenes().load("First"));
  // The second request also returns true, but it is dropped while the first is waiting. Asking
  // again after the swap works, as the next lines show.
  ASSERT_TRUE(t.engine.scenes().load("Second"));
  t.frames(1);
  EXPECT_EQ(t.engine.scenes().currentName(), "First");
  ASSERT_TRUE(t.engine.scenes().load("Second"));
  t.frames(1);

  EXPECT_FALSE(t.engine.scenes().load("Broken"));
  EXPECT_FALSE(t.engine.scenes().load("Nowhere"));
  // The list has three scenes, so position 7 is past its end.
  EXPECT_FALSE(t.engine.scenes().load(7));
  t.frames(1);
  EXPECT_EQ(t.engine.scenes().currentName(), "Second");
}

}  // namespace
}  // namespace zv
