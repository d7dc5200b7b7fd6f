#pragma once
// The game as the app starts it, on a memory store: the start screen, then the hub.
#include <memory>

#include "app/Setup.h"
#include "engine/store/MemoryStore.h"

namespace zv::game::test {

struct Hub {
  std::unique_ptr<Engine> engine;

  // `prepare` writes progress keys before the first frame, as an earlier run of the app would have.
  template <typename Prepare>
  explicit Hub(Prepare prepare) {
    app::Options options;
    options.headless = true;
    engine = app::makeEngine(options, std::make_unique<MemoryStore>());
    engine->log().setEcho(false);
    prepare(engine->store());
    app::startFirstScene(*engine, options);
    frames(2);  // the start screen opens the garage
  }
  Hub() : Hub([](ProgressStore&) {}) {}

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(1.0 / 60.0);
  }
  template <typename T>
  T& the() {
    T* t = engine->world().findObjectOfType<T>();
    if (!t) throw std::runtime_error("no such component in the scene");
    return *t;
  }
};

}  // namespace zv::game::test
