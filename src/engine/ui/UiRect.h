#pragma once
// Where a UI element sits on the 1920 × 1080 reference screen: an offset of its top-left corner from
// its parent element's top-left corner (or the screen's), and a size, in reference pixels.
// `stretch` fills the parent instead. The drawing front end scales and letter-boxes the whole screen.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

class UiRect : public Component {
 public:
  float x = 0, y = 0;      // reference pixels from the parent's top-left
  float w = 100, h = 100;  // reference pixels
  bool stretch = false;    // fill the parent rect

  static void describe(ClassBuilder<UiRect>& b) {
    b.field("x", &UiRect::x);
    b.field("y", &UiRect::y);
    b.field("w", &UiRect::w).min(0);
    b.field("h", &UiRect::h).min(0);
    b.field("stretch", &UiRect::stretch);
  }
};

// Screen rect of an object: its UiRect placed inside its nearest UI ancestor's rect (the whole
// reference screen at the top). An object without a UiRect takes its parent's rect.
Rect screenRect(const GameObject& object);

}  // namespace zv
