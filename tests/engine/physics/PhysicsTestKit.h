#pragma once
// A test engine with the physics and visibility systems, and a component that records what it is told.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VisibilitySystem.h"
#include "helpers/TestEngine.h"

namespace zv::test {

class EventRecorder : public Component {
 public:
  std::vector<std::string> log;  // "contact:Other", "enter:Other", "stay:Other", "exit:Other", "visible", ...
  int count(const std::string& what) const {
    int n = 0;
    for (auto& l : log) n += l == what;
    return n;
  }
  void onCollisionEnter(const Contact& c) override { log.push_back("contact:" + c.other->name()); }
  void onTriggerEnter(GameObject& o) override { log.push_back("enter:" + o.name()); }
  void onTriggerStay(GameObject& o) override { log.push_back("stay:" + o.name()); }
  void onTriggerExit(GameObject& o) override { log.push_back("exit:" + o.name()); }
  void onBecameVisible() override { log.push_back("visible"); }
  void onBecameInvisible() override { log.push_back("invisible"); }
};

class PhysicsTestEngine : public TestEngine {
 public:
  PhysicsTestEngine() {
    registerPhysicsClasses(engine.registry());
    engine.registry().add<EventRecorder>("EventRecorder");
    physics = &engine.addSystem<PhysicsWorld>(engine);
    engine.addSystem<VisibilitySystem>(engine);
  }
  // Runs whole fixed steps: one frame per 0.02 s step.
  void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5), 0.02); }
  template <typename T>
  T* get(const std::string& path) {
    auto* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  PhysicsWorld* physics = nullptr;
};

}  // namespace zv::test
