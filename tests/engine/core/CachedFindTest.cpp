// A kept lookup must answer what a fresh one would, whatever came, went, showed or hid in between:
// each row changes the scene one way, in order, and both lookups are asked after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CachedFind.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

class Course : public Component {};
class BigCourse : public Course {};    // registered: a lookup of Course finds it too
class LooseCourse : public Course {};  // never registered: shares the unregistered class record
class Lamp : public Component {};

struct Scene {
  World& w;
  GameObject& early;   // hidden Course, before the shown one in scene order
  GameObject& shown;   // the Course found at first
  GameObject& lamp;    // an object of another class, shown and hidden
  GameObject& parent;  // hides and shows a later Course below it
  GameObject& holder;  // empty, gains components
};

struct Row {
  const char* what;
  std::function<void(Scene&, test::TestEngine&)> change;
};

const Row kRows[] = {
    {"another class hidden", [](Scene& s, auto&) { s.lamp.setActive(false); }},
    {"another class shown", [](Scene& s, auto&) { s.lamp.setActive(true); }},
    {"an earlier one shown", [](Scene& s, auto&) { s.early.setActive(true); }},
    {"the found one hidden", [](Scene& s, auto&) { s.early.setActive(false); }},
    {"the found one hidden again", [](Scene& s, auto&) { s.shown.setActive(false); }},
    {"a later one hidden through its parent", [](Scene& s, auto&) { s.parent.setActive(false); }},
    {"none shown, a derived class added", [](Scene& s, auto&) { s.holder.addComponent<BigCourse>(); }},
    {"an unregistered derived class added earlier",
     [](Scene& s, auto&) { s.early.addComponent<LooseCourse>(); }},
    {"that earlier one shown", [](Scene& s, auto&) { s.early.setActive(true); }},
    {"the found one removed",
     [](Scene& s, test::TestEngine& t) {
       s.w.destroy(s.early);
       t.frames(1);
     }},
    {"a component of the found object removed",
     [](Scene& s, test::TestEngine& t) {
       s.w.destroy(*s.holder.getComponent<BigCourse>());
       t.frames(1);
     }},
    {"the later one shown through its parent", [](Scene& s, auto&) { s.parent.setActive(true); }},
};

TEST(CachedFind, AnswersAsAFreshLookupAfterEveryChange) {
  test::TestEngine t;
  t.engine.registry().add<Course>("Course");
  t.engine.registry().add<BigCourse>("BigCourse");
  t.engine.registry().add<Lamp>("Lamp");
  World& w = t.engine.world();
  GameObject& early = w.createObject("Early");
  early.addComponent<Course>();
  early.setActive(false);
  GameObject& shown = w.createObject("Shown");
  shown.addComponent<Course>();
  GameObject& lamp = w.createObject("Lamp");
  lamp.addComponent<Lamp>();
  GameObject& parent = w.createObject("Parent");
  w.createObject("Later", &parent).addComponent<Course>();
  GameObject& holder = w.createObject("Holder");
  Scene s{w, early, shown, lamp, parent, holder};

  CachedFind<Course> course;
  CachedFind<Lamp> lamps;
  ASSERT_EQ(course.get(w), shown.getComponent<Course>());
  for (const Row& row : kRows) {
    row.change(s, t);
    EXPECT_EQ(course.get(w), w.findObjectOfType<Course>()) << row.what;
    EXPECT_EQ(lamps.get(w), w.findObjectOfType<Lamp>()) << row.what;
  }
}

}  // namespace
}  // namespace zv
