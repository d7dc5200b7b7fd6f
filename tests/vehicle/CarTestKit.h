#pragma once
// An engine as the game runs cars: physics, visibility, the car package and its settings, on the real
// assets (the "playercar" prefab) and the car bench scene of the test data, the sandbox as it stands
// without the game.
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VisibilitySystem.h"
#include "helpers/TestEngine.h"
#include "vehicle/CarController.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicleSettings.h"

namespace zv::test {

class CarTestEngine : public TestEngine {
 public:
  CarTestEngine() : TestEngine(ZORVANTI_ASSETS) {
    registerPhysicsClasses(engine.registry());
    registerVehicleClasses(engine.registry());
    engine.addSystem<PhysicsWorld>(engine);
    engine.addSystem<VisibilitySystem>(engine);
    settings = &engine.addSystem<VehicleSettings>(engine);
    engine.scenes().loadList();
  }
  // The car package's own copy of the sandbox (tests/data), without the game's pieces that the game's
  // sandbox carries (tuning appliers, pause menu): only engine and car classes are registered here.
  bool sandbox() {
    if (!engine.scenes().loadFromFile(ZORVANTI_TEST_DATA "/assets/scenes/carbench.json")) return false;
    engine.scenes().applyPending();
    return player() != nullptr;
  }
  // A flat ground and whatever objects are given (JSON object specs, comma separated).
  bool flat(const std::string& objects) {
    return scene(R"({"name": "flat", "objects": [{"name": "Ground", "position": [0, -0.5, 0],
      "components": [{"class": "BoxCollider", "size": [600, 1, 600]}]}, )" +
                 objects + "]}");
  }
  CarController* player() { return car("Player(Drift)"); }
  CarController* car(const std::string& name) {
    auto* o = engine.world().find(name);
    return o ? o->getComponent<CarController>() : nullptr;
  }
  // Whole fixed steps: one 0.02 s frame each, so every frame runs exactly one physics step.
  void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5), 0.02); }
  // Holds the driver's input for `s` seconds.
  void drive(CarController& c, DriveInput in, double s) {
    c.setDriverInput(in);
    seconds(s);
  }
  VehicleSettings* settings = nullptr;
};

inline DriveInput input(float throttle, float brake = 0, float steer = 0, float handbrake = 0) {
  DriveInput in;
  in.throttle = throttle;
  in.brake = brake;
  in.steer = steer;
  in.handbrake = handbrake;
  return in;
}

}  // namespace zv::test
