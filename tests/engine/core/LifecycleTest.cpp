#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/TestEngine.h"

namespace zv {
namespace {

// Writes every lifecycle call it receives into a shared journal, tagged with its object's name.
class Recorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  bool hideSelfInAwake = false;
  void note(const char* what) {
    if (journal) journal->push_back(object().name() + "." + what);
  }
  void awake() override {
    note("awake");
    if (hideSelfInAwake) object().setActive(false);
  }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
};

// Removes another object (and spawns one) from inside update, mid-walk.
class Meddler : public Component {
 public:
  Ref<GameObject> victim;
  std::vector<std::string>* journal = nullptr;
  void update() override {
    if (GameObject* v = victim.get()) world().destroy(*v);
    auto& spawned = world().createObject("Spawned");
    auto* r = spawned.addComponent<Recorder>();
    r->journal = journal;
    victim.reset();
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.engine.registry().add<Recorder>("Recorder");
    t.engine.registry().add<Meddler>("Meddler");
  }
  Recorder* rec(GameObject& o) {
    auto* r = o.addComponent<Recorder>();
    r->journal = &journal;
    return r;
  }
  // Declared first so it outlives the engine, whose teardown still writes onDisable / onDestroy.
  std::vector<std::string> journal;
  test::TestEngine t;
};

TEST_F(LifecycleTest, OrderFromCreationToRemoval) {
  auto parent = t.engine.world().makeDetached("P");
  rec(*parent);
  auto child = t.engine.world().makeDetached("C");
  rec(*child);
  child->setParent(parent.get(), false);
  t.engine.world().adopt(parent);
  // One frame at 0.02 s runs exactly one fixed step before the updates.
  t.frames(1, 0.02);
  t.engine.world().destroy(*parent);
  t.frames(1, 0.0);
  std::vector<std::string> want = {"P.awake",     "P.onEnable",  "C.awake",       "C.onEnable",
                                   "P.start",     "C.start",     "P.fixedUpdate", "C.fixedUpdate",
                                   "P.update",    "C.update",    "P.lateUpdate",  "C.lateUpdate",
                                   "P.update",    "C.update",    "P.lateUpdate",  "C.lateUpdate",
                                   "P.onDisable", "C.onDisable", "P.onDestroy",   "C.onDestroy"};
  EXPECT_EQ(journal, want);
}

TEST_F(LifecycleTest, ShowingAndHiding) {
  auto& parent = t.engine.world().createObject("P");
  auto& child = t.engine.world().createObject("C", &parent);
  rec(child);
  t.frames(1);
  journal.clear();

  child.setActive(true);  // already shown: nothing
  EXPECT_TRUE(journal.empty());

  parent.setActive(false);  // hiding a parent hides the child
  EXPECT_EQ(journal, (std::vector<std::string>{"C.onDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  child.setActive(false);  // hidden through its parent already: no second onDisable
  parent.setActive(true);  // child still hidden by its own flag
  EXPECT_EQ(journal.size(), 1u);

  child.setActive(true);
  EXPECT_EQ(journal.back(), "C.onEnable");
  t.frames(1);
  // start ran once, in the first frame: showing again does not repeat it.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.start"), 0);
}

TEST_F(LifecycleTest, HiddenObjectAwakesOnlyWhenFirstShown) {
  auto o = t.engine.world().makeDetached("H");
  o->setActive(false);
  o->addComponent<Recorder>()->journal = &journal;
  t.engine.world().adopt(o);
  t.frames(2);
  EXPECT_TRUE(journal.empty());
  o->setActive(true);
  t.frames(1, 0.0);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"H.awake", "H.onEnable", "H.start", "H.update", "H.lateUpdate"}));
}

TEST_F(LifecycleTest, AwakeThatHidesItsObjectSkipsOnEnable) {
  auto o = t.engine.world().makeDetached("A");
  auto* r = o->addComponent<Recorder>();
  r->journal = &journal;
  r->hideSelfInAwake = true;
  t.engine.world().adopt(o);
  t.frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.awake"}));
}

TEST_F(LifecycleTest, RemovalAndSpawningDuringAWalk) {
  auto& meddler = t.engine.world().createObject("M");
  auto& victim = t.engine.world().createObject("V");
  rec(victim);
  auto* m = meddler.addComponent<Meddler>();
  m->journal = &journal;
  m->victim = Ref<GameObject>(victim.shared_from_this());
  Ref<GameObject> handle(victim.shared_from_this());
  t.frames(1, 0.0);
  // The victim still got this frame's update (removal waits for the end of the frame); the object
  // spawned mid-walk joins the next walk.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "V.update"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "V.onDestroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "Spawned.update"), journal.end());
  EXPECT_FALSE(handle) << "a handle to a removed object reads null";
  t.frames(1, 0.0);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Spawned.update"), journal.end());
}

TEST_F(LifecycleTest, DelayedRemoval) {
  auto& o = t.engine.world().createObject("D");
  rec(o);
  t.engine.world().destroy(o, 0.5);
  t.frames(29);  // 0.483 s
  EXPECT_NE(t.engine.world().find("D"), nullptr);
  t.frames(2);
  EXPECT_EQ(t.engine.world().find("D"), nullptr);
  EXPECT_EQ(journal.back(), "D.onDestroy");
}

TEST_F(LifecycleTest, LookupsPreferActiveObjects) {
  auto& hidden = t.engine.world().createObject("Same");
  hidden.setTag("T");
  hidden.setActive(false);
  auto& shown = t.engine.world().createObject("Same");
  shown.setTag("T");
  rec(hidden);
  rec(shown);
  auto& child = t.engine.world().createObject("Kid", &shown);
  EXPECT_EQ(t.engine.world().find("Same"), &shown);
  EXPECT_EQ(t.engine.world().findPath("Same/Kid"), &child);
  EXPECT_EQ(t.engine.world().findWithTag("T"), (std::vector<GameObject*>{&shown}));
  EXPECT_EQ(t.engine.world().findObjectOfType<Recorder>(), shown.getComponent<Recorder>());
}

}  // namespace
}  // namespace zv
