#pragma once
// Touch handling for the UI model: a finger that goes down on a shown, usable button and comes up
// still on it presses it. Only buttons take touches; the topmost one under the finger (highest
// canvas sort order, then latest in scene order) gets it. Hidden objects take no input.
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

namespace zv {

class World;
class Input;
class Log;

class UiSystem {
 public:
  // Frame step 1, after input is sampled.
  void process(World& world, const Input& input, Log& log);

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

 private:
  struct Press {
    int touchId;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<ScrollContent> scroll;
  };
  std::unordered_map<int, Press> presses_;  // by touch id
  bool blocked_ = false;
  int keepOrder_ = std::numeric_limits<int>::max();
};

}  // namespace zv
