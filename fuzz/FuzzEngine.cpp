#include "FuzzEngine.h"

#include <memory>

#include "app/Setup.h"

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
  e.time().timeScale = 1;
  e.app().quitRequested = false;
  shared.store->clear();
  e.log().clear();
}

}  // namespace zv::fuzz
