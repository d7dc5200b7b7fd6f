/*
 * Decides once, at start, whether the hint panel shows, and then leaves its hiding to a timer.
 */
#include "game/ingame/ControlsHint.h"

#include "engine/core/Engine.h"

namespace zv::game {

void ControlsHint::describe(ClassBuilder<ControlsHint>& b) {
  b.field("panel", &ControlsHint::panel);
  b.field("levelKey", &ControlsHint::levelKey);
  b.field("seenKey", &ControlsHint::seenKey);
  b.field("seconds", &ControlsHint::seconds).min(0);
}

void ControlsHint::start() {
  if (!panel) return;
  ProgressStore& store = engine().store();
  // A level key that was never written plays the first level.
  const bool firstLevel = levelKey.empty() || store.readInt(levelKey) <= 1;
  // An empty seenKey keeps the hint hidden, since its showing could not be remembered.
  const bool show = firstLevel && !seenKey.empty() && store.readInt(seenKey) != 1;
  panel->setActive(show);
  if (!show) return;
  // Written on showing, so leaving before the timer ends still counts as seen.
  store.writeInt(seenKey, 1);
  invoke("hide", seconds, [this] {
    if (panel) panel->setActive(false);
  });
}

}  // namespace zv::game
