// A whole headless frame of a drift level (level 7, its pilot driving the player's car, the
// computer cars and parked cars of the level, every system of the game), against the anchor: a bare
// Bullet world with one of Bullet's own ray-cast cars on a ground box, stepped the same 0.02 s with
// the same four substeps, timed in the same run. Counters: game_s_per_s for the level and for the
// anchor, ratio = level / anchor (target ≥ 0.45), and visibility_share, the visibility pass's part
// of the level's frames (target < 5 %), timed by the engine around the pass: its late step, the only
// step it works in.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "BareBullet.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/Setup.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics/VisibilitySystem.h"
#include "engine/store/MemoryStore.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kAnchorEvery = 60;

struct DriftLevel {
  DriftLevel() {
    zv::app::Options options;
    engine = zv::app::makeEngine(options, std::make_unique<zv::MemoryStore>());
    engine->log().setEcho(false);
    engine->store().writeInt("drlevels", 7);
    engine->scenes().load("drift");
    engine->scenes().applyPending();
    for (int i = 0; i < 260; ++i) engine->frame(kFrame);  // through the start countdown
    zv::Component* pilot = engine->world().findByClass("DriftPilot", true);
    if (pilot) pilot->classInfo().op("engage")->call(*pilot);
    for (int i = 0; i < 60; ++i) engine->frame(kFrame);  // under way
  }
  std::unique_ptr<zv::Engine> engine;
};

// One ray-cast car circling on a ground box: the least a car game's physics can cost.
struct BareCar : BareBulletWorld {
  BareCar() {
    ground.setCollisionShape(&groundShape);
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
    world.addCollisionObject(&ground);
    btVector3 inertia;
    chassisShape.calculateLocalInertia(1300, inertia);
    body = std::make_unique<btRigidBody>(1300, nullptr, &chassisShape, inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, 0.6f, 0}));
    body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
    vehicle->setCoordinateSystem(0, 1, 2);
    for (int w = 0; w < 4; ++w)
      vehicle->addWheel({w % 2 ? 0.8f : -0.8f, -0.05f, w < 2 ? 1.25f : -1.4f}, {0, -1, 0}, {-1, 0, 0}, 0.1f,
                        0.34f, tuning, w < 2);
    world.addVehicle(vehicle.get());
    for (int i = 0; i < 50; ++i) step();
  }
  ~BareCar() {
    world.removeVehicle(vehicle.get());
    world.removeRigidBody(body.get());
    world.removeCollisionObject(&ground);
  }
  void step() {
    vehicle->applyEngineForce(1500, 2);
    vehicle->applyEngineForce(1500, 3);
    vehicle->setSteeringValue(0.2f, 0);
    vehicle->setSteeringValue(0.2f, 1);
    for (int i = 0; i < 4; ++i) world.stepSimulation(0.005f, 0, 0.005f);
  }
  btBoxShape groundShape{btVector3(300, 0.5f, 300)};
  btBoxShape chassisShape{btVector3(0.9f, 0.5f, 2.1f)};
  btCollisionObject ground;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

void BM_DriftLevelFrame(benchmark::State& state) {
  DriftLevel level;
  BareCar anchor;
  auto* visibility = level.engine->system<zv::VisibilitySystem>();
  level.engine->timeSystem(visibility, zv::Engine::kLateStep);
  using Clock = std::chrono::steady_clock;
  double levelSeconds = 0, anchorSeconds = 0, anchorGame = 0;
  double stepCarry = 0;
  int frames = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    level.engine->frame(kFrame);
    levelSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    stepCarry += kFrame;
    if (++frames % kAnchorEvery) continue;
    // The anchor runs the physics steps that the same game time holds, a second of them at a time
    // so that each side's frames follow one another as they do in its own loop.
    auto t1 = Clock::now();
    for (; stepCarry >= 0.02; stepCarry -= 0.02) {
      anchor.step();
      anchorGame += 0.02;
    }
    anchorSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
  }
  double game = kFrame * static_cast<double>(state.iterations());
  double levelRate = game / levelSeconds, anchorRate = anchorGame / anchorSeconds;
  state.counters["game_s_per_s"] = levelRate;
  state.counters["anchor_game_s_per_s"] = anchorRate;
  state.counters["ratio"] = levelRate / anchorRate;
  if (visibility) state.counters["visibility_share"] = level.engine->timedSeconds() / levelSeconds;
}
// 50 s of the level's 95 s drive a round, five rounds: min / median / max of each counter.
BENCHMARK(BM_DriftLevelFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

// The first load of each scene in this process (sounds made in the background, as the game runs):
// one engine each, so nothing of an earlier load is reused but what the process keeps (made sounds,
// the registry's classes). Target ≤ 20 ms.
void BM_FirstSceneLoad(benchmark::State& state) {
  static const char* const kScenes[] = {"park", "drift",  "driftfree1", "driftfree2", "Garage", "sandbox",
                                        "race", "police", "free",       "promo",      "helpers"};
  const char* name = kScenes[state.range(0)];
  zv::ClipLibrary::makeInBackground(true);
  zv::app::Options options;
  for (auto _ : state) {
    auto engine = zv::app::makeEngine(options, std::make_unique<zv::MemoryStore>());
    engine->log().setEcho(false);
    auto t0 = std::chrono::steady_clock::now();
    engine->scenes().load(name);
    engine->scenes().applyPending();
    engine->frame(kFrame);
    auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.SetLabel(name);
}
BENCHMARK(BM_FirstSceneLoad)
    ->DenseRange(0, 10)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
