// One fixed step of a level with 200 static boxes and 1 or 4 driven cars: our whole step (component
// fixed steps with the computer drivers, the physics substeps with the cars' wheels, events) against a
// bare Bullet world stepping the same bodies with Bullet's own ray-cast vehicle, timed in the same run.
// Counters: ours_us and bare_us per fixed step, ratio = ours / bare (target ≤ 1.3), and sim_s_per_s,
// the simulated seconds our step runs per wall-clock second. bodies_us is the bare world with the car
// bodies sliding on their chassis and no wheels at all: the floor under any wheel model.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "BareBullet.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/MemoryStore.h"
#include "vehicle/Vehicle.h"

namespace {

constexpr int kBoxes = 200;
constexpr float kStep = 0.02f;
constexpr int kSubsteps = 4;

float boxX(int i) {
  return static_cast<float>((i % 20) * 12 - 114);
}
float boxZ(int i) {
  return static_cast<float>((i / 20) * 12 + 60);
}

// Our engine, with the level built from a scene text and cars that follow a loop of markers.
struct OurLevel {
  explicit OurLevel(int cars) : engine(std::make_unique<zv::MemoryStore>(), ZORVANTI_ASSETS) {
    engine.log().setEcho(false);
    zv::registerPhysicsClasses(engine.registry());
    zv::registerVehicleClasses(engine.registry());
    physics = &engine.addSystem<zv::PhysicsWorld>(engine);
    std::string objects =
        R"({"name": "Ground", "position": [0, -0.5, 0], "components": [{"class": "BoxCollider", "size": [600, 1, 600]}]})";
    for (int i = 0; i < kBoxes; ++i)
      objects += R"(, {"name": "Box", "position": [)" + std::to_string(boxX(i)) + ", 1, " +
                 std::to_string(boxZ(i)) +
                 R"(], "components": [{"class": "BoxCollider", "size": [2, 2, 2]}]})";
    objects +=
        R"(, {"name": "Route", "children": [{"name": "A", "position": [0, 0, 40]}, {"name": "B", "position": [40, 0, 40]},
                  {"name": "C", "position": [40, 0, -40]}, {"name": "D", "position": [0, 0, -40]}]})";
    for (int c = 0; c < cars; ++c)
      objects += R"(, {"prefab": "playercar", "name": "Car", "position": [)" + std::to_string(c * 6) +
                 R"(, 0, 0], "components": [{"class": "RouteDriver", "route": "Route", "maxSpeed": 90}]})";
    engine.scenes().loadFromText(R"({"name": "bench", "objects": [)" + objects + "]}", "bench.json");
    engine.scenes().applyPending();
    for (int i = 0; i < 50; ++i) engine.frame(kStep);  // starts run, cars settle and get going
  }
  // The fixed-step part of a frame: every fixedUpdate (drivers), then physics with cars and events.
  void step() {
    engine.time().fixedTime += zv::Time::kFixedDelta;
    engine.world().fixedUpdate();
    physics->fixedStep(zv::Time::kFixedDelta);
  }
  zv::Engine engine;
  zv::PhysicsWorld* physics = nullptr;
};

// The same bodies in a bare Bullet world: static boxes, and Bullet's ray-cast vehicles driving circles.
struct BareLevel : BareBulletWorld {
  explicit BareLevel(int cars, bool wheels = true) : wheels_(wheels) {
    addStatic(std::make_unique<btBoxShape>(btVector3(300, 0.5f, 300)), {0, -0.5f, 0});
    for (int i = 0; i < kBoxes; ++i)
      addStatic(std::make_unique<btBoxShape>(btVector3(1, 1, 1)), {boxX(i), 1, boxZ(i)});
    for (int c = 0; c < cars; ++c) addCar(btVector3(static_cast<float>(c * 6), 0.6f, 0));
    for (int i = 0; i < 50; ++i) step();
  }
  void addStatic(std::unique_ptr<btCollisionShape> shape, btVector3 at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape.get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    world.addCollisionObject(o.get());
    o->setActivationState(ISLAND_SLEEPING);
    shapes.push_back(std::move(shape));
    statics.push_back(std::move(o));
  }
  void addCar(btVector3 at) {
    auto compound = std::make_unique<btCompoundShape>();
    auto lower = std::make_unique<btBoxShape>(btVector3(0.9f, 0.35f, 2.1f));
    auto upper = std::make_unique<btBoxShape>(btVector3(0.75f, 0.25f, 1.1f));
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0.1f, -0.1f}), lower.get());
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0.7f, -0.3f}), upper.get());
    btVector3 inertia;
    compound->calculateLocalInertia(1300, inertia);
    auto body = std::make_unique<btRigidBody>(1300, nullptr, compound.get(), inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setCcdMotionThreshold(0.15f);
    body->setCcdSweptSphereRadius(0.2f);
    world.addRigidBody(body.get());
    if (!wheels_) {
      // Chassis only, held up by nothing but the ground: the bodies without any wheel work.
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at + btVector3(0, 0.3f, 0)));
      shapes.push_back(std::move(compound));
      shapes.push_back(std::move(lower));
      shapes.push_back(std::move(upper));
      bodies.push_back(std::move(body));
      return;
    }
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
    vehicle->setCoordinateSystem(0, 1, 2);
    for (int w = 0; w < 4; ++w) {
      btVector3 p(w % 2 ? 0.8f : -0.8f, -0.05f, w < 2 ? 1.25f : -1.4f);
      vehicle->addWheel(p, {0, -1, 0}, {-1, 0, 0}, 0.1f, 0.34f, tuning, w < 2);
    }
    world.addVehicle(vehicle.get());
    shapes.push_back(std::move(compound));
    shapes.push_back(std::move(lower));
    shapes.push_back(std::move(upper));
    bodies.push_back(std::move(body));
    vehicles.push_back(std::move(vehicle));
  }
  void step() {
    for (auto& v : vehicles) {
      v->applyEngineForce(1500, 2);
      v->applyEngineForce(1500, 3);
      v->setSteeringValue(0.2f, 0);
      v->setSteeringValue(0.2f, 1);
    }
    for (int i = 0; i < kSubsteps; ++i) world.stepSimulation(kStep / kSubsteps, 0, kStep / kSubsteps);
  }
  ~BareLevel() {
    for (auto& v : vehicles) world.removeVehicle(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
    for (auto& o : statics) world.removeCollisionObject(o.get());
  }
  bool wheels_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
};

void BM_FixedStep(benchmark::State& state) {
  int cars = static_cast<int>(state.range(0));
  OurLevel ours(cars);
  BareLevel bare(cars), bodies(cars, false);
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, bareSeconds = 0, bodiesSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours.step();
    auto t1 = Clock::now();
    bare.step();
    auto t2 = Clock::now();
    bodies.step();
    auto t3 = Clock::now();
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    bodiesSeconds += std::chrono::duration<double>(t3 - t2).count();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = oursSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["bodies_us"] = bodiesSeconds / n * 1e6;
  state.counters["ratio"] = oursSeconds / bareSeconds;
  state.counters["sim_s_per_s"] = zv::Time::kFixedDelta * n / oursSeconds;
}
BENCHMARK(BM_FixedStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the same level with 4 cars (updates, wheel models, visibility off).
void BM_Frame4Cars(benchmark::State& state) {
  OurLevel ours(4);
  for (auto _ : state) ours.engine.frame(zv::Time::kFixedDelta);
}
BENCHMARK(BM_Frame4Cars)->Unit(benchmark::kMicrosecond);

}  // namespace
