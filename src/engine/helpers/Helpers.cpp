/*
 * Runs the small timed helpers (a delayed scene load, a delayed removal, a repeating count) and
 * registers them together with the helper classes of the included headers.
 */
#include "engine/helpers/Helpers.h"

#include "engine/core/Engine.h"
#include "engine/helpers/GlowLights.h"
#include "engine/helpers/ObjectClick.h"
#include "engine/helpers/SelfRemoval.h"
#include "engine/helpers/ShowHide.h"
#include "engine/helpers/SurfaceHelpers.h"

namespace zv {

void DelayedSceneLoad::go() {
  startRoutine(run());
}

Routine DelayedSceneLoad::run() {
  co_await wait(delay);
  // The name is read after the wait, so a change to `scene` in the meantime decides what loads.
  engine().scenes().load(scene);
}

void RemoveAfter::start() {
  // The wait sits in World's removal queue, not in a routine, so hiding the object afterwards does
  // not stop it.
  world().destroy(object(), delay);
}

void Counter::start() {
  if (interval > 0) invokeRepeating("count", interval, interval, [this] { ++calls; });
}

void registerHelperClasses(Registry& registry) {
  registry.add<DelayedSceneLoad>("DelayedSceneLoad");
  registry.add<RemoveAfter>("RemoveAfter");
  registry.add<Counter>("Counter");
  registry.add<ShowHide>("ShowHide");
  // The small scene behaviours, under the names the scenes know them by.
  registry.add<DestroyTime>("DestroyTime");
  registry.add<yoket>("yoket");
  registry.add<StartDestroy>("StartDestroy");
  registry.add<lightac>("lightac");
  registry.add<lightacsure>("lightacsure");
  registry.add<kaydir>("kaydir");
  registry.add<OnEnablefalse>("OnEnablefalse");
  registry.add<meshdisable>("meshdisable");
  registry.add<ObjectClick>("ObjectClick");
}

}  // namespace zv
