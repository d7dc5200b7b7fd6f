#pragma once
// Small general-purpose components that scenes use as building blocks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

// Loads a scene `delay` seconds after `go` is called (a timed routine, so hiding the object stops it).
class DelayedSceneLoad : public Component {
 public:
  std::string scene;
  float delay = 1;  // s

  void go();
  static void describe(ClassBuilder<DelayedSceneLoad>& b) {
    b.field("scene", &DelayedSceneLoad::scene);
    b.field("delay", &DelayedSceneLoad::delay).min(0);
    b.op("go", &DelayedSceneLoad::go);
  }

 private:
  Routine run();
};

// Removes its object `delay` seconds after it starts.
class RemoveAfter : public Component {
 public:
  float delay = 1;  // s
  void start() override;
  static void describe(ClassBuilder<RemoveAfter>& b) { b.field("delay", &RemoveAfter::delay).min(0); }
};

// Counts frames, fixed steps and delayed calls, so tests and scripts can see the engine's clock at work.
class Counter : public Component {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  int calls = 0;
  float interval = 0;  // s; when above 0, a repeating delayed call adds to `calls`

  void start() override;
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixedUpdates; }
  void reset() { updates = fixedUpdates = calls = 0; }

  static void describe(ClassBuilder<Counter>& b) {
    b.field("updates", &Counter::updates);
    b.field("fixedUpdates", &Counter::fixedUpdates);
    b.field("calls", &Counter::calls);
    b.field("interval", &Counter::interval).min(0);
    b.op("reset", &Counter::reset);
  }
};

void registerHelperClasses(Registry& registry);

}  // namespace zv
