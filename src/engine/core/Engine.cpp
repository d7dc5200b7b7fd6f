#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/ui/Widgets.h"

namespace zv {

namespace {
uint64_t nextSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}
}  // namespace

Engine::Engine(std::unique_ptr<ProgressStore> store, std::string assetsDir)
    : store_(std::move(store)), assetsDir_(std::move(assetsDir)), serial_(nextSerial()), scenes_(*this) {
  registerUiClasses(registry_);
  registerGraphicsClasses(registry_);
  world_ = std::make_unique<World>(*this, registry_);
}

Engine::Engine(const StoreFactory& makeStore, std::string assetsDir)
    : assetsDir_(std::move(assetsDir)), serial_(nextSerial()), scenes_(*this) {
  store_ = makeStore(log_);
  registerUiClasses(registry_);
  registerGraphicsClasses(registry_);
  world_ = std::make_unique<World>(*this, registry_);
}

Engine::~Engine() {
  // Objects go before the systems they may talk to in onDestroy.
  world_->clearScene();
  for (auto* o : world_->roots()) world_->destroy(*o);
  world_->flushRemovals(1e300);
  world_.reset();
  systems_.clear();
}

void Engine::teleport(GameObject& object, Vec3 position) {
  object.setPosition(position);
  for (auto& s : systems_) s->teleported(object);
}

void Engine::teleport(GameObject& object, Vec3 position, Quat rotation) {
  object.setPosition(position);
  object.setRotation(rotation);
  for (auto& s : systems_) s->teleported(object);
}

void Engine::sceneChanged() {
  materials_.clear();
  // A run's steps count from its scene's start, not from wherever the last scene left the clock.
  time_.fixedBacklog = 0;
  time_.fixedTime = time_.time;
  time_.drawFraction = 0;
  for (auto& s : systems_) s->sceneChanged();
}

void Engine::timeSystem(const EngineSystem* system, unsigned steps) {
  timed_ = system;
  timedSteps_ = steps;
  timedSeconds_ = 0;
}

template <typename Run>
void Engine::runSystems(Step which, Run step) {
  for (auto& s : systems_) {
    if (s.get() != timed_ || !(timedSteps_ & which)) {
      step(*s);
      continue;
    }
    auto start = std::chrono::steady_clock::now();
    step(*s);
    timedSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
}

void Engine::frame(double frameSeconds) {
  World& w = *world_;
  double real = std::clamp(frameSeconds, 0.0, Time::kMaxFrameDelta);
  double scaled = real * std::max(0.0, time_.timeScale);
  time_.unscaledDelta = real;
  time_.realtimeSinceStartup += real;
  time_.time += scaled;
  ++time_.frameCount;
  w.scheduler().setClock(time_.time, time_.frameCount);

  // 1. Input, then the UI's share of it.
  input_.sample();
  ui_.process(w, input_);
  runSystems(kFrameBegin, [](EngineSystem& s) { s.frameBegin(); });

  // 2. Fixed steps until physics has caught up with game time.
  w.runPendingStarts();
  time_.fixedStepsThisFrame = 0;
  time_.inFixedStep = true;
  time_.deltaTime = Time::kFixedDelta;
  auto fixedStart = std::chrono::steady_clock::now();
  time_.fixedBacklog += scaled;
  while (time_.fixedBacklog + 1e-9 >= Time::kFixedDelta) {
    time_.fixedBacklog = std::max(0.0, time_.fixedBacklog - Time::kFixedDelta);
    time_.fixedTime = time_.time - time_.fixedBacklog;
    ++time_.fixedStepsThisFrame;
    w.fixedUpdate();
    runSystems(kFixedStep, [](EngineSystem& s) { s.fixedStep(Time::kFixedDelta); });
  }
  time_.drawFraction = static_cast<float>(std::clamp(time_.fixedBacklog / Time::kFixedDelta, 0.0, 1.0));
  time_.fixedStepRealSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - fixedStart).count();
  time_.inFixedStep = false;
  time_.deltaTime = scaled;

  // 3. Frame steps, then the delayed calls and routines that are due.
  w.runPendingStarts();
  w.update();
  w.scheduler().runDue();
  runSystems(kAfterUpdate, [](EngineSystem& s) { s.afterUpdate(); });

  // 4. Late steps and camera visibility.
  w.lateUpdate();
  runSystems(kLateStep, [](EngineSystem& s) { s.lateStep(); });

  // 5. Removals, a requested scene, and the frame's store commit.
  w.flushRemovals(time_.time);
  scenes_.applyPending();
  store_->commitFrame();
}

}  // namespace zv
