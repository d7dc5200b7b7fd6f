// The scroll view and its grid: where cells go, how tall the grid needs to be, and what drags,
// flicks, the wheel and presses on buttons inside the view do.
#include <gtest/gtest.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "helpers/TestEngine.h"

namespace zv {
namespace {

class Presses : public Component {
 public:
  int count = 0;
  static void describe(ClassBuilder<Presses>& b) {
    b.op("press", [](Presses& p) { ++p.count; });
  }
};

// A 400 × 300 view at (100, 100) over a grid of ten 100 × 100 cells, 20 apart, 10 from the edges:
// three columns, four rows. Cell 0 is a button.
struct Grid {
  test::TestEngine t;
  Grid() {
    t.engine.registry().add<Presses>("Presses");
    std::string cells;
    for (int i = 0; i < 10; ++i) {
      if (i) cells += ",";
      cells += R"({"name": "Cell)" + std::to_string(i) + R"(", "rect": [0, 0, 10, 10])";
      if (i == 0) cells += R"(, "components": [{"class": "Button", "onClick": ["Counter.press"]}])";
      cells += "}";
    }
    EXPECT_TRUE(t.scene(R"({"name": "grid", "objects": [
      {"name": "Counter", "components": [{"class": "Presses"}]},
      {"name": "Canvas", "rect": [0, 0, 1920, 1080], "components": [{"class": "Canvas"}], "children": [
        {"name": "View", "rect": [100, 100, 400, 300],
         "components": [{"class": "ScrollView", "content": "Canvas/View/Content"}],
         "children": [{"name": "Content", "rect": [0, 0, 400, 300],
           "components": [{"class": "GridLayout", "cellW": 100, "cellH": 100, "spacingX": 20, "spacingY": 20,
                           "paddingX": 10, "paddingY": 10}],
           "children": [)" +
                        cells + R"(]}]}]}]})"));
    t.frames(1);
    content()->getComponent<UiRect>()->h = grid().minHeight();
    t.frames(1);
  }
  GameObject* content() { return t.find("Canvas/View/Content"); }
  GridLayout& grid() { return *content()->getComponent<GridLayout>(); }
  ScrollView& view() { return *t.find("Canvas/View")->getComponent<ScrollView>(); }
  int presses() { return t.find("Counter")->getComponent<Presses>()->count; }
  // A finger down at `from`, moved by `dy` in `steps` frames, held still for `hold` frames, lifted.
  void drag(Vec2 from, float dy, int steps, int hold = 0) {
    Input& in = t.engine.input();
    in.touchDown(1, from);
    t.frames(1);
    for (int i = 1; i <= steps; ++i) {
      in.touchMove(1, {from.x, from.y + dy * i / steps});
      t.frames(1);
    }
    t.frames(hold);
    in.touchUp(1);
    t.frames(1);
  }
};

TEST(ScrollViewTest, GridPlacesCellsAndKnowsItsHeight) {
  Grid g;
  EXPECT_EQ(g.grid().columnCount(), 3);
  // Four rows: 10 + 4 × 100 + 3 × 20 + 10.
  EXPECT_FLOAT_EQ(g.grid().minHeight(), 480);
  auto* cell4 = g.t.find("Canvas/View/Content/Cell4")->getComponent<UiRect>();
  EXPECT_FLOAT_EQ(cell4->x, 130);
  EXPECT_FLOAT_EQ(cell4->y, 130);
  EXPECT_FLOAT_EQ(cell4->w, 100);
  // Hidden cells take no place.
  g.t.find("Canvas/View/Content/Cell9")->setActive(false);
  EXPECT_FLOAT_EQ(g.grid().minHeight(), 360);
  EXPECT_FLOAT_EQ(g.view().maxScrollY(), 180);
}

TEST(ScrollViewTest, DragsFlicksAndTheWheelStayWithinTheContent) {
  Grid g;
  // A drag up on an empty part of the view moves the content with the finger; a finger that rests
  // before it lifts leaves no glide.
  g.drag({480, 350}, -60, 30, 10);
  EXPECT_NEAR(g.view().scrollY, 60, 0.5);
  EXPECT_NEAR(g.content()->getComponent<UiRect>()->y, -60, 0.5);
  // A flick glides on after the finger is lifted, slows down and stops at the end.
  g.view().scrollY = 0;
  g.drag({480, 350}, -60, 2);
  float atRelease = g.view().scrollY;
  g.t.frames(10);
  EXPECT_GT(g.view().scrollY, atRelease);
  g.t.frames(600);
  EXPECT_FLOAT_EQ(g.view().scrollY, g.view().maxScrollY());
  EXPECT_EQ(g.view().velocity().y, 0);
  // The wheel scrolls back by steps; never above the start.
  Input& in = g.t.engine.input();
  in.wheelEvent({300, 250}, 1);
  g.t.frames(1);
  EXPECT_FLOAT_EQ(g.view().scrollY, g.view().maxScrollY() - g.view().wheelStep);
  in.wheelEvent({300, 250}, 10);
  g.t.frames(1);
  EXPECT_FLOAT_EQ(g.view().scrollY, 0);
  // The wheel outside the view does nothing.
  in.wheelEvent({1000, 900}, -1);
  g.t.frames(1);
  EXPECT_FLOAT_EQ(g.view().scrollY, 0);
}

TEST(ScrollViewTest, ButtonsInsideTakePressesButNotDragsNorTouchesOutsideTheView) {
  Grid g;
  Vec2 onButton{160, 160};  // cell 0
  g.drag(onButton, -6, 2);
  EXPECT_EQ(g.presses(), 1) << "a small wobble is still a press";
  g.drag(onButton, -60, 6);
  EXPECT_EQ(g.presses(), 1) << "a drag that starts on a button scrolls instead";
  EXPECT_GT(g.view().scrollY, 40);
  // Scrolled by 120, cell 0 lies above the view: its rect is off screen there and takes nothing.
  g.view().scrollY = 120;
  g.t.frames(1);
  Vec2 above{160, 60};
  ASSERT_TRUE(screenRect(*g.t.find("Canvas/View/Content/Cell0")).contains(above));
  EXPECT_EQ(g.t.engine.ui().buttonAt(g.t.engine.world(), above), nullptr);
  g.drag(above, 0, 1);
  EXPECT_EQ(g.presses(), 1);
}

}  // namespace
}  // namespace zv
