#include "game/modes/race/LapUp.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

void LapUp::start() {
  if (LapText) LapText->text = "2 / 1";
}

void LapUp::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  if (LapText) LapText->text = "2 / 2";
  if (Lap2anim) Lap2anim->setActive(true);
  startRoutine(announce());
}

// Every pass starts its own routine: a second pass within the marker's life shows the announcement
// again, and the first routine still removes the marker on time.
Routine LapUp::announce() {
  co_await wait(kAnnounce);
  if (Lap2anim) Lap2anim->setActive(false);
  co_await wait(kLinger);
  world().destroy(object());
}

// A second pass within the marker's life shows the announcement again, but the marker goes before
// that pass's routine could hide it; it must not stay on screen for the rest of the race.
void LapUp::onDestroy() {
  if (Lap2anim) Lap2anim->setActive(false);
}

void LapUp::describe(ClassBuilder<LapUp>& b) {
  b.field("LapText", &LapUp::LapText);
  b.field("Lap2anim", &LapUp::Lap2anim);
}

}  // namespace zv::game
