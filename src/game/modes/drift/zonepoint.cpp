#include "game/modes/drift/zonepoint.h"

#include "engine/core/Engine.h"

namespace zv::game {

namespace {
bool isPlayer(const GameObject& o) {
  return o.tag() == "Player";
}
void show(const Ref<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void zonepoint::start() {
  for (auto& o : nextpoint) show(o, false);
}

void zonepoint::signs(bool showReady, bool showWait, bool showOkey) {
  show(ready, showReady);
  show(wait, showWait);
  show(okey, showOkey);
}

void zonepoint::onTriggerEnter(GameObject& other) {
  if (isPlayer(other)) signs(true, false, false);
  // Every entering object starts the sign change, as the zone has always done; traffic included.
  startRoutine(waits());
}

Routine zonepoint::waits() {
  co_await zv::wait(kSignDelay);
  signs(false, true, false);
}

void zonepoint::onTriggerStay(GameObject& other) {
  if (!isPlayer(other)) return;
  const Time& t = engine().time();
  if (countedStep_ == t.fixedTime) return;
  countedStep_ = t.fixedTime;
  zaman -= static_cast<float>(Time::kFixedDelta);
  if (zaman <= 0) {
    signs(false, false, true);
    // Every further step inside starts another; the first to finish completes the zone and the rest end
    // with it.
    startRoutine(finishs());
  }
}

Routine zonepoint::finishs() {
  co_await zv::wait(kRevealDelay);
  for (auto& o : nextpoint) show(o, true);
  signs(false, false, false);
  world().destroy(object());
}

void zonepoint::onTriggerExit(GameObject& other) {
  if (!isPlayer(other)) return;
  signs(false, false, false);
  zaman = kHoldTime;
}

}  // namespace zv::game
