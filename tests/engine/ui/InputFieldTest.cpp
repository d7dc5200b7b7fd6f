// The text field: what typing and erasing leave in it, counted in characters rather than bytes,
// and the focus that a tap gives and a tap elsewhere takes away.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Widgets.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

struct EditCase {
  const char* what;
  const char* before;
  int limit;
  const char* typed;
  int erase;
  const char* after;
};

// A limit of 0 means none. "ZORVANTI" has 8 letters, so a limit of 10 lets in X and Y and drops Z.
// Erasing comes first: "ABŞ" at limit 3 loses Ş and then has room for C. In the broken input, C3
// has no valid second byte and is dropped, while 28 stays as "(". That literal is split so that B
// is not read as part of the hex escape.
const EditCase kEdits[] = {
    {"plain typing", "", 10, "34 ABC 12", 0, "34 ABC 12"},
    {"stops at the limit", "ZORVANTI", 10, "XYZ", 0, "ZORVANTIXY"},
    {"Turkish letters count as one each", "", 10, "ÇĞİÖŞÜçğıöşü", 0, "ÇĞİÖŞÜçğıö"},
    {"erasing takes a whole letter off", "İZMİR", 10, "", 2, "İZM"},
    {"erasing more than there is", "AB", 10, "", 5, ""},
    {"erase, then type, in one frame", "ABŞ", 3, "C", 1, "ABC"},
    {"broken bytes are dropped", "", 10,
     "A\xC3\x28"
     "B\xFF",
     0, "A(B"},
    {"a newline has no place", "", 10, "A\nB", 0, "AB"},
    {"no limit", "", 0, "0123456789ABCDEF", 0, "0123456789ABCDEF"},
};

class FieldEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEdits, LeaveTheExpectedText) {
  const EditCase& c = GetParam();
  test::TestEngine t;
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [{"name": "F", "rect": [0, 0, 400, 100],
      "components": [{"class": "Text"}, {"class": "InputField"}]}]})"));
  GameObject* f = t.find("F");
  ASSERT_NE(f, nullptr);
  // Set directly on the Text component, so the starting text does not go through the field's own
  // filtering or limit.
  f->getComponent<Text>()->text = c.before;
  auto* field = f->getComponent<InputField>();
  field->characterLimit = c.limit;
  field->edit(c.typed, c.erase);
  EXPECT_EQ(f->getComponent<Text>()->text, c.after) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldEdits, ::testing::ValuesIn(kEdits));

TEST(InputField, TapFocusesTypingGoesInTapElsewhereLeaves) {
  test::TestEngine t;
  ASSERT_TRUE(t.scene(R"({"name": "S", "objects": [{"name": "C", "rect": [0, 0, 1920, 1080],
      "components": [{"class": "Canvas"}], "children": [
        {"name": "F", "rect": [100, 100, 400, 100], "components": [{"class": "Text"},
          {"class": "InputField", "characterLimit": 10}]}]}]})"));
  auto* field = t.find("C/F")->getComponent<InputField>();
  Input& in = t.engine.input();
  in.textEvent("X");
  t.frames(1);
  EXPECT_EQ(t.find("C/F")->getComponent<Text>()->text, "") << "typing before a tap goes nowhere";
  // Inside the field, which spans 100 to 500 across and 100 to 200 down. Press and release each
  // get their own frame, and focus is checked after the release.
  in.touchDown(1, {200, 150});
  t.frames(1);
  in.touchUp(1);
  t.frames(1);
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(t.engine.ui().focusedField(), field);
  in.textEvent("Ş1");
  t.frames(1);
  // Both events fall in one frame: "Ş1" loses its 1 and then gains the 2. In the other order the
  // erase would take the 2 and leave "Ş1".
  in.eraseEvent();
  in.textEvent("2");
  t.frames(1);
  EXPECT_EQ(t.find("C/F")->getComponent<Text>()->text, "Ş2");
  // Still on the 1920 by 1080 canvas but outside the field, so the tap takes the focus away.
  in.touchDown(1, {1500, 900});
  t.frames(1);
  in.touchUp(1);
  t.frames(1);
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(t.engine.ui().focusedField(), nullptr);
}

}  // namespace
}  // namespace zv
