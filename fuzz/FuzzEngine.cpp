#include "FuzzEngine.h"

#include <limits>
#include <memory>

#include "app/Setup.h"
#include "engine/core/GameObject.h"

namespace zv::fuzz {

Shared& sharedEngine(const std::string& assets) {
  // Never destroyed: the process ends with it, and no exit handler may run before a destructor of it.
  static Shared* shared = [&] {
    auto* s = new Shared;
    auto store = std::make_unique<MemoryStore>();
    s->store = store.get();
    s->engine = new Engine(std::move(store), assets);
    s->engine->log().setEcho(false);
    s->engine->settings().loadFile(assets + "/settings.json", s->engine->log());
    app::registerAllClasses(s->engine->registry());
    app::addAllSystems(*s->engine);
    s->engine->scenes().loadList();
    return s;
  }();
  return *shared;
}

void reset(Shared& shared) {
  Engine& e = *shared.engine;
  e.world().clearScene();
  // Persistent objects outlive a scene (the test scene's own, an ad controller); an input's must not pile
  // up behind it. The ad network and the store notice make theirs again when they need them.
  for (GameObject* root : e.world().roots())
    if (root->persistent()) e.world().destroy(*root);
  e.world().flushRemovals(std::numeric_limits<double>::infinity());
  e.time().timeScale = 1;
  e.app().quitRequested = false;
  shared.store->clear();
  e.log().clear();
}

}  // namespace zv::fuzz
