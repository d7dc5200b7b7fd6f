/*
 * Hooks the intro camera into the shared countdown: onSign() finds it by tag, and onRelease()
 * destroys it if one was found.
 */
#include "game/ingame/StartCount.h"

#include "engine/core/World.h"

namespace zv::game {

void StartCount::onSign(int index) {
  if (index != 1) return;
  if (GameObject* cam = world().findWithTagFirst("startcam"))
    startcams = Ref<GameObject>(cam->shared_from_this());
}

void StartCount::onRelease() {
  if (startcams) world().destroy(*startcams);
}

void StartCount::describe(ClassBuilder<StartCount>& b) {
  describeShared(b);
  b.field("startcams", &StartCount::startcams);
}

}  // namespace zv::game
