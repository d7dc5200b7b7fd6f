#pragma once
// The engine context: the few services every component may reach (time, store, log, scenes, input,
// settings, the string table, app services), and the frame. Components reach it through their object's
// world; tests make their own Engine, so nothing here is global.
//
// One frame, in this order (Engine::frame):
//   1. input is sampled; the UI takes its touches; systems' frameBegin
//   2. pending starts, so a component starts before its first fixedUpdate; then fixed steps, as many
//      as the game time needs (0.02 s each, none in a short frame): every fixedUpdate, then each
//      system's fixedStep (the physics step, then contact begin and trigger enter / stay / exit)
//   3. pending starts again (for objects shown during the fixed steps); every update; then the
//      delayed calls and routines that are due; systems' afterUpdate
//   4. every lateUpdate; systems' lateStep (camera visibility changes)
//   5. objects due for removal are removed; a requested scene load replaces the scene;
//      the progress store commits what the frame changed
//   6. render (window front end only, after frame() returns)
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AppServices.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UiSystem.h"

namespace zv {

class Engine {
 public:
  // The store is owned by the engine; pass a MemoryStore for tests.
  explicit Engine(std::unique_ptr<ProgressStore> store, std::string assetsDir = {});
  // For a store that logs through the engine's log (which outlives it).
  using StoreFactory = std::function<std::unique_ptr<ProgressStore>(Log&)>;
  Engine(const StoreFactory& makeStore, std::string assetsDir);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Registry& registry() { return registry_; }
  World& world() { return *world_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  ProgressStore& store() { return *store_; }
  Input& input() { return input_; }
  UiSystem& ui() { return ui_; }
  Settings& settings() { return settings_; }
  StringTable& strings() { return strings_; }
  AppServices& app() { return app_; }
  SceneManager& scenes() { return scenes_; }
  MaterialLibrary& materials() { return materials_; }
  std::mt19937& random() { return random_; }
  void seed(uint32_t s) { random_.seed(s); }
  const std::string& assetsDir() const { return assetsDir_; }

  // Systems are owned by the engine and looked up by type. They are only ever added, so an answer
  // holds until the next one is: components that ask every step do not cast every system again.
  template <typename T>
  T* system() const {
    struct Last {
      uint64_t engine = 0;  // serial_
      size_t count = 0;
      T* found = nullptr;
    };
    thread_local Last last;
    if (last.engine == serial_ && last.count == systems_.size()) return last.found;
    T* found = nullptr;
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        found = t;
        break;
      }
    last = {serial_, systems_.size(), found};
    return found;
  }
  template <typename T, typename... Args>
  T& addSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }

  // Moves an object by hand; physics bodies follow and keep their motion.
  void teleport(GameObject& object, Vec3 position);
  void teleport(GameObject& object, Vec3 position, Quat rotation);
  // Tells every system that the scene was replaced.
  void sceneChanged();

  // Runs one frame of `frameSeconds` real time (clamped to 1/3 s), scaled by the time scale.
  void frame(double frameSeconds);

  // The frame steps a system can take part in, as bits.
  enum Step : unsigned { kFrameBegin = 1, kFixedStep = 2, kAfterUpdate = 4, kLateStep = 8, kEveryStep = 15 };
  // Opt-in, for benchmarks: the wall time one system spends in the given frame steps, added up from
  // the call that names it (nullptr: none). Only those steps of that system are timed, so the rest
  // of the frame runs as it would; naming only the steps the system works in keeps the clock's own
  // cost of the empty ones out of the figure.
  void timeSystem(const EngineSystem* system, unsigned steps = kEveryStep);
  double timedSeconds() const { return timedSeconds_; }

 private:
  // Runs one frame step of every system, in order, timed if asked.
  template <typename Run>
  void runSystems(Step which, Run step);
  Registry registry_;
  Log log_;
  std::unique_ptr<ProgressStore> store_;
  std::string assetsDir_;
  Time time_;
  Input input_;
  UiSystem ui_;
  Settings settings_;
  StringTable strings_;
  AppServices app_;
  MaterialLibrary materials_;
  std::mt19937 random_{12345};
  uint64_t serial_;  // tells this engine from any other made in the process, before or after
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  const EngineSystem* timed_ = nullptr;
  unsigned timedSteps_ = 0;
  double timedSeconds_ = 0;
  std::unique_ptr<World> world_;
  SceneManager scenes_;
};

}  // namespace zv
