// The keyboard and pad focus: which button an arrow picks, where the ring starts, which buttons are
// out of reach, when the keys belong to play, and what Enter and Escape press.
#include <gtest/gtest.h>

#include "engine/ui/CanvasOrder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/Widgets.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

TEST(UiFocusPick, NearestButtonInTheArrowsDirection) {
  // A 3 × 2 grid of 100 × 100 cells 50 apart, a wide button under it, and a small one off to the
  // upper right that is in no row or column of the grid.
  //   0 1 2      9
  //   3 4 5
  //   6 (wide, under 3 and 4)
  const std::vector<Rect> rects = {
      {0, 0, 100, 100},     {150, 0, 100, 100},   {300, 0, 100, 100}, {0, 150, 100, 100},
      {150, 150, 100, 100}, {300, 150, 100, 100}, {0, 300, 250, 100}, {900, -200, 40, 40},
  };
  struct Case {
    int from;
    FocusMove move;
    int want;
    const char* why;
  } cases[] = {
      {0, FocusMove::Right, 1, "the next in the row"},
      {1, FocusMove::Left, 0, "the previous in the row"},
      {1, FocusMove::Down, 4, "straight below"},
      {4, FocusMove::Up, 1, "straight above"},
      {0, FocusMove::Left, -1, "nothing that way: stay"},
      {6, FocusMove::Down, -1, "nothing below: stay"},
      {0, FocusMove::Up, 7, "far off to the side, but the only one above"},
      {4, FocusMove::Down, 6, "the wide button overlaps the column"},
      {5, FocusMove::Down, 6, "nothing in the column: the nearest below"},
      {6, FocusMove::Up, 3, "from the wide one: the nearer of the two it spans"},
      {2, FocusMove::Right, 7, "off the rows, but the only one that way"},
      {3, FocusMove::Right, 4, "the row beats the far one up the side"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UiFocus::pick(rects, c.from, c.move), c.want) << "from " << c.from << ": " << c.why;
  EXPECT_EQ(UiFocus::pick(rects, -1, FocusMove::Right), -1);
  EXPECT_EQ(UiFocus::pick({}, 0, FocusMove::Right), -1);
}

TEST(UiFocusPick, RingStartsTopLeftWithinTheBestRank) {
  const std::vector<Rect> rects = {{500, 0, 10, 10}, {0, 400, 10, 10}, {0, 0.5f, 10, 10}, {200, 0, 10, 10}};
  EXPECT_EQ(UiFocus::first(rects, {1, 1, 1, 1}), 2) << "tops within a pixel are one row: leftmost";
  EXPECT_EQ(UiFocus::first(rects, {1, 0, 1, 0}), 3) << "the marked ones first, top-left among them";
  EXPECT_EQ(UiFocus::first(rects, {1, 1, 2, 1}), 3) << "a back button only when nothing else";
  EXPECT_EQ(UiFocus::first({}, {}), -1);
}

TEST(UiFocusPick, TheKeysHintBarStaysOffTheButtons) {
  const Rect bottom = UiFocus::hintBar({});
  struct Case {
    std::vector<Rect> buttons;
    bool atTop;
    const char* why;
  } cases[] = {
      {{{100, 100, 200, 100}}, false, "nothing near the bottom"},
      {{{900, 960, 200, 100}}, true, "a bottom button under the bar"},
      {{{0, 1000, 300, 80}}, false, "at the bottom beside the bar"},
      {{{900, 960, 200, 100}, {900, 0, 200, 80}}, false, "buttons under both places: the bottom"},
  };
  for (const auto& c : cases) {
    const Rect bar = UiFocus::hintBar(c.buttons);
    EXPECT_EQ(bar.y < 540, c.atTop) << c.why;
    EXPECT_EQ(bar.w, bottom.w) << c.why;
  }
}

class Presses : public Component {
 public:
  int ok = 0, back = 0, other = 0;
  static void describe(ClassBuilder<Presses>& b) {
    b.op("ok", [](Presses& p) { ++p.ok; });
    b.op("back", [](Presses& p) { ++p.back; });
    b.op("other", [](Presses& p) { ++p.other; });
  }
};

// A menu of three buttons in a row (the middle one locked, a hidden one beside them), a back
// button, a held control on a lower canvas, and a full-screen cover that starts hidden (with a
// clear button of its own that only stops touches, as a dialog's backdrop does).
struct Menu {
  test::TestEngine t;
  Menu() {
    t.engine.registry().add<Presses>("Presses");
    EXPECT_TRUE(t.scene(R"({"name": "menu", "objects": [
      {"name": "Counter", "components": [{"class": "Presses"}]},
      {"name": "Play", "components": [{"class": "Canvas", "sortOrder": 0}], "children": [
        {"name": "Pedal", "rect": [1700, 800, 200, 200], "components": [{"class": "Button"}]},
        {"name": "Under", "rect": [1700, 100, 200, 100],
         "components": [{"class": "Button", "onClick": ["Counter.other"]}]}]},
      {"name": "Screen", "components": [{"class": "Canvas", "sortOrder": 5}], "children": [
        {"name": "Cover", "active": false, "rect": [0, 0, 1920, 1080],
         "components": [{"class": "Panel", "color": [0, 0, 0, 0.5]}, {"class": "Button", "color": [0, 0, 0, 0]}],
         "children": [
          {"name": "Left", "rect": [100, 500, 200, 100], "components": [{"class": "Button", "onClick": ["Counter.ok"]}]},
          {"name": "Locked", "rect": [400, 500, 200, 100],
           "components": [{"class": "Button", "usable": false, "onClick": ["Counter.other"]}]},
          {"name": "Gone", "active": false, "rect": [700, 500, 200, 100],
           "components": [{"class": "Button", "onClick": ["Counter.other"]}]},
          {"name": "Right", "rect": [1000, 500, 200, 100],
           "components": [{"class": "Button", "onClick": ["Counter.other"]}]},
          {"name": "Back", "rect": [20, 20, 150, 80],
           "components": [{"class": "Button", "back": true, "onClick": ["Counter.back"]}]}]}]}]})"));
    t.frames(1);
  }
  void press(Key k) {
    t.engine.input().keyEvent(k, true);
    t.frames(1);
    t.engine.input().keyEvent(k, false);
    t.frames(1);
  }
  void showMenu(bool shown) { t.find("Screen/Cover")->setActive(shown); }
  std::string ringed() {
    const Button* b = t.engine.ui().focus().ringed();
    return b ? b->object().name() : "none";
  }
  Presses& count() { return *t.find("Counter")->getComponent<Presses>(); }
};

TEST(UiFocusMenu, KeysDriveWhileAHeldControlIsUncovered) {
  Menu m;
  // Only the play canvas is up: its pedal is a held control, so the arrows and Enter are play's.
  m.press(Key::Right);
  m.press(Key::Enter);
  EXPECT_EQ(m.ringed(), "none");
  EXPECT_EQ(m.count().other, 0);
  // The cover hides the pedal and the button beneath it: the menu's buttons take the keys.
  m.showMenu(true);
  m.press(Key::Right);
  EXPECT_EQ(m.ringed(), "Left") << "the first press only shows the ring";
  m.press(Key::Right);
  EXPECT_EQ(m.ringed(), "Right") << "past the locked and the hidden button";
  m.press(Key::Right);
  EXPECT_EQ(m.ringed(), "Right") << "the covered button beyond is out of reach";
  m.press(Key::Left);
  m.press(Key::Enter);
  EXPECT_EQ(m.count().ok, 1);
  EXPECT_EQ(m.count().other, 0);
  // Back to play: the ring goes with the menu.
  m.showMenu(false);
  m.t.frames(1);
  EXPECT_EQ(m.ringed(), "none");
}

TEST(UiFocusMenu, EscapePressesTheBackButtonAndATouchHidesTheRing) {
  Menu m;
  m.showMenu(true);
  m.press(Key::Escape);
  EXPECT_EQ(m.count().back, 1) << "with the ring hidden too";
  EXPECT_EQ(m.ringed(), "none");
  m.press(Key::Down);
  EXPECT_EQ(m.ringed(), "Left") << "the back button is where the ring starts only when alone";
  m.t.engine.input().touchDown(1, {1, 1});
  m.t.frames(1);
  m.t.engine.input().touchUp(1);
  m.t.frames(2);
  EXPECT_EQ(m.ringed(), "none");
  // The ring's button goes away: the ring moves to what is left.
  m.press(Key::Down);
  m.t.find("Screen/Cover/Left")->setActive(false);
  m.t.frames(1);
  EXPECT_EQ(m.ringed(), "Right");
}

TEST(UiFocusMenu, PadButtonsWorkAsTheMenuKeys) {
  Menu m;
  m.showMenu(true);
  Input& in = m.t.engine.input();
  auto pad = [&](PadButton b) {
    in.padButtonEvent(b, true);
    m.t.frames(1);
    in.padButtonEvent(b, false);
    m.t.frames(1);
  };
  pad(PadButton::Right);
  pad(PadButton::Right);
  EXPECT_EQ(m.ringed(), "Right");
  pad(PadButton::Left);
  pad(PadButton::A);
  EXPECT_EQ(m.count().ok, 1);
  pad(PadButton::B);
  EXPECT_EQ(m.count().back, 1);
  EXPECT_FALSE(in.gamepad().buttons[static_cast<size_t>(PadButton::B)]);
}

TEST(UiFocusMenu, ARingedButtonInAScrolledListComesIntoView) {
  // A 300 px high view onto a column of four 200 px buttons: the third and fourth start outside it.
  Menu m;
  std::string cells;
  for (int i = 0; i < 4; ++i)
    cells += std::string(i ? "," : "") + R"({"name": "Row)" + std::to_string(i) + R"(", "rect": [0, )" +
             std::to_string(i * 220) +
             R"(, 400, 200], "components": [{"class": "Button", "onClick": ["Counter.ok"]}]})";
  ASSERT_TRUE(m.t.scene(R"({"name": "list", "objects": [
    {"name": "Counter", "components": [{"class": "Presses"}]},
    {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "View", "rect": [100, 100, 400, 300],
       "components": [{"class": "ScrollView", "content": "Canvas/View/Content"}],
       "children": [{"name": "Content", "rect": [0, 0, 400, 860], "children": [)" +
                        cells + R"(]}]}]}]})"));
  m.t.frames(1);
  auto& view = *m.t.find("Canvas/View")->getComponent<ScrollView>();
  m.press(Key::Down);
  m.press(Key::Down);
  EXPECT_EQ(m.ringed(), "Row1");
  EXPECT_FLOAT_EQ(view.scrollY, 120) << "row 1 was cut by the view's bottom";
  m.press(Key::Down);
  m.press(Key::Down);
  EXPECT_EQ(m.ringed(), "Row3");
  EXPECT_FLOAT_EQ(view.scrollY, 560) << "the last row's bottom at the view's bottom";
  m.press(Key::Up);
  m.press(Key::Up);
  m.press(Key::Up);
  EXPECT_EQ(m.ringed(), "Row0");
  EXPECT_FLOAT_EQ(view.scrollY, 0);
}

// A paint and plate screen without a mouse: a colour picker with a button to its right, a text
// field above a save button, and a back button.
TEST(UiFocusMenu, APickerAndATextFieldTakeTheRing) {
  Menu m;
  ASSERT_TRUE(m.t.scene(R"({"name": "paint", "objects": [
    {"name": "Counter", "components": [{"class": "Presses"}]},
    {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "Field", "rect": [100, 50, 600, 100], "components": [{"class": "InputField", "characterLimit": 4},
                                                                  {"class": "Text", "text": ""}]},
      {"name": "Picker", "rect": [100, 300, 300, 300], "components": [{"class": "ColorPicker"}]},
      {"name": "Save", "rect": [500, 400, 200, 100], "components": [{"class": "Button", "onClick": ["Counter.ok"]}]},
      {"name": "Back", "rect": [1700, 20, 150, 80],
       "components": [{"class": "Button", "back": true, "onClick": ["Counter.back"]}]}]}]})"));
  m.t.frames(1);
  auto& picker = *m.t.find("Canvas/Picker")->getComponent<ColorPicker>();
  auto& field = *m.t.find("Canvas/Field")->getComponent<InputField>();
  auto text = [&] { return m.t.find("Canvas/Field")->getComponent<Text>()->text; };

  m.press(Key::Down);
  EXPECT_EQ(m.ringed(), "none") << "the ring starts on the field, which is no button";
  ASSERT_NE(m.t.engine.ui().focus().ringedObject(), nullptr);
  EXPECT_EQ(m.t.engine.ui().focus().ringedObject()->name(), "Field");
  // Enter types; the keys go into the field, and Escape ends the typing instead of going back.
  m.press(Key::Enter);
  EXPECT_TRUE(field.focused);
  m.t.engine.input().textEvent("AB12CD");
  m.t.frames(1);
  EXPECT_EQ(text(), "AB12") << "the field's own limit holds";
  m.press(Key::Escape);
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(m.count().back, 0);
  EXPECT_EQ(m.t.engine.ui().focusedField(), nullptr);

  // Down to the picker: the arrows move its cursor and paint; at an edge they move the ring on.
  m.press(Key::Down);
  EXPECT_EQ(m.t.engine.ui().focus().ringedObject()->name(), "Picker");
  struct Step {
    Key key;
    float hue, shade;
    const char* ringOn;
  } steps[] = {
      {Key::Down, 0, UiFocus::kShadeStep, "Picker"},
      {Key::Right, UiFocus::kHueStep, UiFocus::kShadeStep, "Picker"},
      {Key::Up, UiFocus::kHueStep, 0, "Picker"},
      {Key::Up, UiFocus::kHueStep, 0, "Field"},  // at the top edge: on to the field above
  };
  for (const Step& st : steps) {
    m.press(st.key);
    EXPECT_NEAR(picker.hue, st.hue, 1e-5f);
    EXPECT_NEAR(picker.shade, st.shade, 1e-5f);
    EXPECT_EQ(m.t.engine.ui().focus().ringedObject()->name(), std::string(st.ringOn));
  }
  EXPECT_TRUE(picker.color == ColorPicker::colorAt(UiFocus::kHueStep, 0)) << "painted as a finger would";
  picker.pick(1, 0.5f);
  m.press(Key::Down);
  m.press(Key::Right);
  EXPECT_EQ(m.ringed(), "Save") << "hue at its right edge: on to the button";
  EXPECT_NEAR(picker.hue, 1, 1e-5f);
  m.press(Key::Enter);
  EXPECT_EQ(m.count().ok, 1);
  // Typing again, an arrow ends it and moves on.
  m.press(Key::Up);
  m.press(Key::Enter);
  ASSERT_TRUE(field.focused);
  m.press(Key::Down);
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(m.t.engine.ui().focus().ringedObject()->name(), "Picker");
}

TEST(UiFocusMenu, AModalPanelOnALowCanvasTakesEveryTouchAndKey) {
  // A dialog that is neither full screen nor on the top canvas: a button of a higher canvas overlaps
  // it (as the garage offers did the rate-us prompt), another sits beside it.
  Menu m;
  ASSERT_TRUE(m.t.scene(R"({"name": "dialog", "objects": [
    {"name": "Counter", "components": [{"class": "Presses"}]},
    {"name": "Low", "components": [{"class": "Canvas", "sortOrder": 0}], "children": [
      {"name": "Dialog", "rect": [500, 300, 900, 500], "components": [{"class": "Panel", "modal": true}],
       "children": [{"name": "Ok", "rect": [100, 300, 300, 100],
                     "components": [{"class": "Button", "onClick": ["Counter.ok"]}]}]}]},
    {"name": "High", "components": [{"class": "Canvas", "sortOrder": 5}], "children": [
      {"name": "Over", "rect": [550, 550, 400, 200], "components": [{"class": "Button", "onClick": ["Counter.other"]}]},
      {"name": "Beside", "rect": [1500, 100, 200, 100],
       "components": [{"class": "Button", "onClick": ["Counter.other"]}]}]}]})"));
  m.t.frames(1);
  auto tap = [&](Vec2 at) {
    m.t.engine.input().touchDown(1, at);
    m.t.frames(1);
    m.t.engine.input().touchUp(1);
    m.t.frames(1);
  };
  struct Case {
    Vec2 at;
    int ok, other;
    const char* why;
  } cases[] = {
      {{700, 650}, 1, 0, "the dialog's button under the higher canvas's"},
      {{1600, 150}, 1, 0, "a button outside the dialog"},
      {{800, 720}, 1, 0, "the higher button where it overlaps the dialog's panel only"},
  };
  for (const auto& c : cases) {
    tap(c.at);
    EXPECT_EQ(m.count().ok, c.ok) << c.why;
    EXPECT_EQ(m.count().other, c.other) << c.why;
  }
  std::vector<const GameObject*> order;
  canvasesInDrawOrder(m.t.engine.world(), order);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back()->name(), "Dialog") << "drawn above the higher canvas";
  m.press(Key::Right);
  m.press(Key::Right);
  EXPECT_EQ(m.ringed(), "Ok") << "the ring stays in the dialog";
  // Hidden, the dialog lets everything else be reached again.
  m.t.find("Low/Dialog")->setActive(false);
  m.t.frames(1);
  tap({1600, 150});
  EXPECT_EQ(m.count().other, 1);
}

TEST(InputKeySources, AKeyHeldOnKeyboardAndPadIsLetGoWhenBothLetGo) {
  Input in;
  in.keyEvent(Key::Enter, true);
  in.padButtonEvent(PadButton::A, true);
  in.sample();
  EXPECT_TRUE(in.keyDown(Key::Enter));
  in.padButtonEvent(PadButton::A, false);
  in.sample();
  EXPECT_TRUE(in.key(Key::Enter)) << "the keyboard still holds it";
  EXPECT_FALSE(in.keyDown(Key::Enter)) << "no second press";
  in.padButtonEvent(PadButton::B, true);
  in.sample();
  EXPECT_TRUE(in.key(Key::Escape));
  in.padRemoved();
  in.keyEvent(Key::Enter, false);
  in.sample();
  EXPECT_FALSE(in.key(Key::Enter));
  EXPECT_FALSE(in.key(Key::Escape)) << "a pad that goes lets go of its keys";
  EXPECT_TRUE(in.keyUp(Key::Enter));
  EXPECT_EQ(padButtonFromName("PAD-LB"), PadButton::LB);
  EXPECT_EQ(padButtonName(PadButton::Start), "Start");
  EXPECT_EQ(padButtonFromName("lb"), PadButton::Count);
}

}  // namespace
}  // namespace zv
