#include "engine/helpers/Helpers.h"

#include "engine/core/Engine.h"

namespace zv {

void DelayedSceneLoad::go() {
  startRoutine(run());
}

Routine DelayedSceneLoad::run() {
  co_await wait(delay);
  engine().scenes().load(scene);
}

void RemoveAfter::start() {
  world().destroy(object(), delay);
}

void Counter::start() {
  if (interval > 0) invokeRepeating("count", interval, interval, [this] { ++calls; });
}

void registerHelperClasses(Registry& registry) {
  registry.add<DelayedSceneLoad>("DelayedSceneLoad");
  registry.add<RemoveAfter>("RemoveAfter");
  registry.add<Counter>("Counter");
}

}  // namespace zv
