#pragma once
// A scrolling view: its rect is the window onto a taller (or wider) content object, which moves
// under it. A finger dragged on the view (or on a button inside it, once it has moved far enough
// to be a drag and not a press) moves the content; on release the content glides on and slows
// down; the mouse wheel scrolls by steps. The content never scrolls past its ends, and the
// renderer clips the content to the view's rect (buttons outside the rect take no touches).
//
// The content's own rect is placed by the view: x, y = minus the scroll offset. Its size is the
// content's business (a GridLayout on it tells how tall its cells need it to be).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class ScrollView : public Component {
 public:
  Ref<GameObject> content;
  bool horizontal = false;          // scrolls left-right
  bool vertical = true;             // scrolls up-down
  bool inertia = true;              // glide on after a drag
  float decelerationRate = 0.135f;  // share of the glide speed kept after one second
  float wheelStep = 90;             // reference pixels per wheel notch
  float scrollX = 0, scrollY = 0;   // reference pixels the content is scrolled by (0: at its start)

  // Gestures, from the UI's touch handling; `dt` is the frame's real time (s).
  void beginDrag();
  void drag(Vec2 delta, double dt);
  void endDrag();
  void wheel(float notches);

  bool dragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }  // reference pixels per second
  // The furthest the content can scroll: its size minus the view's, never below 0.
  float maxScrollX() const;
  float maxScrollY() const;

  void start() override { place(); }
  void lateUpdate() override;
  void onDisable() override { endDrag(); }

  static void describe(ClassBuilder<ScrollView>& b) {
    b.field("content", &ScrollView::content);
    b.field("horizontal", &ScrollView::horizontal);
    b.field("vertical", &ScrollView::vertical);
    b.field("inertia", &ScrollView::inertia);
    b.field("decelerationRate", &ScrollView::decelerationRate).range(0, 1);
    b.field("wheelStep", &ScrollView::wheelStep).min(0);
    b.field("scrollX", &ScrollView::scrollX);
    b.field("scrollY", &ScrollView::scrollY);
    b.readOnly("dragging", [](const ScrollView& v) { return v.dragging_; });
  }

 private:
  void clampAndPlace();
  void place();
  bool dragging_ = false;
  Vec2 velocity_;
};

}  // namespace zv
