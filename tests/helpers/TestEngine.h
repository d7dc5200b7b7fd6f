#pragma once
// A small engine for tests: memory store, the engine's own classes plus whatever a test registers,
// and scenes built from JSON text.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/helpers/Helpers.h"
#include "engine/store/MemoryStore.h"

namespace zv::test {

class TestEngine {
 public:
  explicit TestEngine(std::string assets = ZORVANTI_TEST_DATA "/assets")
      : engine(std::make_unique<MemoryStore>(), std::move(assets)) {
    engine.log().setEcho(false);
    registerHelperClasses(engine.registry());
  }

  // Builds a scene from JSON text and puts it in place at once. Returns false if it was refused.
  bool scene(const std::string& json) {
    if (!engine.scenes().loadFromText(json, "test.json")) return false;
    return engine.scenes().applyPending();
  }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  GameObject* find(const std::string& path) { return engine.world().findPath(path); }

  Engine engine;
};

}  // namespace zv::test
