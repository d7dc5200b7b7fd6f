#pragma once
// Menus without a touch: a focus ring the arrow keys move between buttons, Enter presses and the
// back key (Escape) uses to go back. The pad's d-pad, A and B arrive as those same keys.
//
// What takes the focus: the shown, usable buttons with something to run (at least one binding), the
// usable colour pickers and the text fields that the player can see — one drawn under a full-screen
// panel with a colour (a screen or a dimmed overlay drawn over it) is out of reach. Draw order is
// the renderer's: canvases by sort order, then scene order, each depth first.
//
// When the keys belong to menus and when to play: a button without bindings is a held control (the
// driving pedals and steering buttons, read through `pressed`). While a held control is shown and
// not covered by such a panel the arrows, Enter and Escape are play's, and the ring stays away;
// otherwise they are the menu's. So a level drives with the arrows, and its pause, options, finish
// and game-over panels (which hide the driving controls or cover them) take the keys.
//
// The ring shows on the first arrow or Enter press (that press only shows it), moves to the
// nearest stop in the arrow's direction by screen rects, and hides at a touch or a click. When the
// focused stop goes away (its panel swapped for another) the ring moves to the new screen's
// top-left stop. Enter presses the focused button as a finished tap does, so every binding runs.
// Escape presses the topmost reachable button marked `back` (shown ring or not); a screen without
// one leaves Escape to whoever else reads it (the pause menu opens on it).
//
// On a colour picker the arrows move its cursor (hue across, shade down) and pick as a finger
// would; an arrow pressed with the cursor already at that edge moves the ring on. On a text field
// Enter starts typing (the window then takes typed text, from the physical keys or the on-screen
// keyboard where the system has one); while it types, Enter or Escape stops typing, and an arrow
// stops it and moves the ring on.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace zv {

class World;
class Input;
class Button;
class Component;
class GameObject;

enum class FocusMove { Up, Down, Left, Right };

class UiFocus {
 public:
  // Frame step 1, after the UI took this frame's touches. On an overlay (blocked) only buttons on
  // canvases sorted at `keepOrder` or above are reachable, as for touches.
  void process(World& world, const Input& input, bool blocked, int keepOrder);
  // A touch or a click: the ring goes until the next arrow press.
  void hide() { shown_ = false; }

  // The button the ring is drawn around, or nullptr when the ring is hidden or not on a button.
  Button* ringed() const;
  // What the ring is drawn around (a button, colour picker or text field), or nullptr when hidden.
  const GameObject* ringedObject() const;
  // How far one arrow press moves a colour picker's cursor: hue across, shade down (0..1 each).
  static constexpr float kHueStep = 1.0f / 24, kShadeStep = 1.0f / 12;
  // Where the keys' hint bar goes (reference pixels): along the bottom edge, or along the top when a
  // reachable button reaches into the bottom strip and none into the top one, so the bar does not
  // hide a button it names the keys for.
  static Rect hintBar(const std::vector<Rect>& buttons);
  Rect hintBar() const { return hintBar(rects_); }

  // Index of the rect nearest to rects[from] in the direction `move`, or -1 if none lies that way.
  // Rects overlapping the current one across the move (the same row or column) come first; then
  // the distance along the move counts, and the offset across it twice as much.
  static int pick(const std::vector<Rect>& rects, int from, FocusMove move);
  // Where the ring starts: the lowest rank (0: marked `first`, 1: plain, 2: marked `back`), and
  // within it the top-left rect (the topmost row, then the leftmost); -1 when empty.
  static int first(const std::vector<Rect>& rects, const std::vector<int>& ranks);

 private:
  void collect(World& world, bool blocked, int keepOrder);
  void forgetBelow();  // what was collected so far is drawn under something that hides it
  void visit(const GameObject& o, bool reachable);
  void addStop(Ref<Component> stop, Rect r, int rank);
  int indexOf(const Component* c) const;
  void focusOn(int index);
  // The arrow on the focused stop: a picker's cursor, when it can still move that way. True if used.
  bool movePicker(FocusMove move);
  // A key while a reachable text field types: Enter, Escape or an arrow ends the typing, and the
  // ring takes the field. True when the key is used up.
  bool stopTyping(bool enter, bool back, const FocusMove* move);

  std::vector<Ref<Component>> stops_;  // reachable buttons, pickers and fields, in draw order
  std::vector<Rect> rects_;            // their screen rects
  std::vector<int> ranks_;             // and their ranks for where the ring starts
  std::vector<const GameObject*> canvases_;
  bool playKeys_ = false;  // a held control is shown and uncovered
  Ref<Component> focus_;
  bool shown_ = false;
};

}  // namespace zv
