#pragma once
// Menus without a touch: a focus ring the arrow keys move between buttons, Enter presses and the
// back key (Escape) uses to go back. The pad's d-pad, A and B arrive as those same keys.
//
// Which buttons take the focus: the shown, usable buttons with something to run (at least one
// binding) that the player can see — a button drawn under a full-screen panel with a colour (a
// screen or a dimmed overlay drawn over it) is out of reach. Draw order is the renderer's: canvases
// by sort order, then scene order, each depth first.
//
// When the keys belong to menus and when to play: a button without bindings is a held control (the
// driving pedals and steering buttons, read through `pressed`). While a held control is shown and
// not covered by such a panel the arrows, Enter and Escape are play's, and the ring stays away;
// otherwise they are the menu's. So a level drives with the arrows, and its pause, options, finish
// and game-over panels (which hide the driving controls or cover them) take the keys.
//
// The ring shows on the first arrow or Enter press (that press only shows it), moves to the
// nearest button in the arrow's direction by screen rects, and hides at a touch or a click. When
// the focused button goes away (its panel swapped for another) the ring moves to the new screen's
// top-left button. Enter presses the focused button as a finished tap does, so every binding runs.
// Escape presses the topmost reachable button marked `back` (shown ring or not); a screen without
// one leaves Escape to whoever else reads it (the pause menu opens on it).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace zv {

class World;
class Input;
class Button;
class GameObject;

enum class FocusMove { Up, Down, Left, Right };

class UiFocus {
 public:
  // Frame step 1, after the UI took this frame's touches. On an overlay (blocked) only buttons on
  // canvases sorted at `keepOrder` or above are reachable, as for touches.
  void process(World& world, const Input& input, bool blocked, int keepOrder);
  // A touch or a click: the ring goes until the next arrow press.
  void hide() { shown_ = false; }

  // The button the ring is drawn around, or nullptr when the ring is hidden.
  Button* ringed() const;

  // Index of the rect nearest to rects[from] in the direction `move`, or -1 if none lies that way.
  // Rects overlapping the current one across the move (the same row or column) come first; then
  // the distance along the move counts, and the offset across it twice as much.
  static int pick(const std::vector<Rect>& rects, int from, FocusMove move);
  // Where the ring starts: the lowest rank (0: marked `first`, 1: plain, 2: marked `back`), and
  // within it the top-left rect (the topmost row, then the leftmost); -1 when empty.
  static int first(const std::vector<Rect>& rects, const std::vector<int>& ranks);

 private:
  void collect(World& world, bool blocked, int keepOrder);
  void visit(const GameObject& o, bool reachable);
  int indexOf(const Button* b) const;
  void focusOn(int index);

  std::vector<Ref<Button>> buttons_;  // reachable buttons, in draw order
  std::vector<Rect> rects_;           // their screen rects
  std::vector<int> ranks_;            // and their ranks for where the ring starts
  std::vector<const GameObject*> canvases_;
  bool playKeys_ = false;  // a held control is shown and uncovered
  Ref<Button> focus_;
  bool shown_ = false;
};

}  // namespace zv
