#pragma once
// Touch handling for the UI model: a finger that goes down on a shown, usable button and comes up
// still on it presses it. Only buttons take touches; the topmost one under the finger (highest
// canvas sort order, then latest in scene order) gets it. Hidden objects take no input. While a
// modal panel shows, only what is inside the topmost one can be touched, and every finger that goes
// down is the UI's (CanvasOrder.h).
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/Widgets.h"

namespace zv {

class World;
class Input;
class ScrollView;

class UiSystem {
 public:
  // Frame step 1, after input is sampled.
  void process(World& world, const Input& input);

  // The topmost shown button under the point (usable or not), or nullptr.
  Button* buttonAt(World& world, Vec2 point) const;
  // While an overlay (a full-screen ad) covers the screen, the scene's UI takes no touches; buttons
  // on canvases sorted at `keepOrder` or above (the overlay's own close control) still do.
  void setBlocked(bool blocked, int keepOrder = std::numeric_limits<int>::max()) {
    blocked_ = blocked;
    keepOrder_ = keepOrder;
  }
  bool blocked() const { return blocked_; }
  // True if a finger is on a button or slider this frame (driving controls ignore such fingers).
  bool touchOnUi(int touchId) const;
  // The text field that takes typing, if one is focused (the window turns text input on for it).
  InputField* focusedField() const { return focused_.get(); }
  // The keyboard and pad focus on the same buttons.
  const UiFocus& focus() const { return focus_; }

 private:
  // Reference pixels a finger must move before a press on a button in a scroll view becomes a drag.
  static constexpr float kDragStart = 16;
  struct Press {
    int touchId;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<ScrollContent> scroll;
    Ref<ScrollView> view;
    Vec2 start;  // where the finger went down
    Ref<ColorPicker> picker;
    bool dialog = false;  // went down while a dialog was shown: the dialog's, wherever it landed
  };
  void focus(InputField* field);
  Ref<InputField> focused_;
  std::vector<Ref<InputField>> fields_;  // every text field of the scene
  uint64_t fieldsLookup_ = ~uint64_t{0};
  std::unordered_map<int, Press> presses_;  // by touch id
  UiFocus focus_;
  bool blocked_ = false;
  int keepOrder_ = std::numeric_limits<int>::max();
};

}  // namespace zv
