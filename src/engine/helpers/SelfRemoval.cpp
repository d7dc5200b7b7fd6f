/*
 * Three start() hooks get an object destroyed by its world: after a routine's wait, by a delayed
 * call, or at once.
 */
#include "engine/helpers/SelfRemoval.h"

#include "engine/core/Engine.h"

namespace zv {

void DestroyTime::start() {
  startRoutine(removeLater());
}

Routine DestroyTime::removeLater() {
  co_await wait(zaman);
  world().destroy(object());
}

void yoket::start() {
  invoke("remove", sure, [this] { world().destroy(object()); });
}

void StartDestroy::start() {
  if (sil) world().destroy(*sil);
}

}  // namespace zv
