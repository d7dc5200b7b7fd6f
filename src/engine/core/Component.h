#pragma once
// Base of every behaviour placed on a scene object.
//
// Lifecycle, in the order the engine calls it (World drives it; this is the one place it is written):
//   awake       once, the first time the object is active in the scene (scene load, spawn, or first show)
//   onEnable    each time the object becomes active (right after awake the first time)
//   start       once, before the component's first fixedUpdate or update
//   fixedUpdate every fixed step (0.02 s of game time) while active
//   update      every frame while active
//   lateUpdate  every frame while active, after every update, delayed call and routine of the frame
//   onDisable   each time the object stops being active (hidden itself or through a parent, or removed)
//   onDestroy   once, when removed at the end of a frame (only if awake ran)
// Showing an object that is already shown, or hiding a hidden one, calls nothing.
// Parents are walked before their children; components of one object in the order they were added.
//
// Delayed calls belong to the component: they keep running while the object is hidden and end when
// the component is removed. Timed routines end as soon as the object is hidden or removed.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace zv {

class GameObject;
class Engine;
class World;
struct ClassInfo;

// A new contact between this object's body and another collider.
struct Contact {
  GameObject* other = nullptr;
  Vec3 point;
  Vec3 normal;
  float impulse = 0;      // N·s
  Vec3 relativeVelocity;  // m/s
};

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& object() const { return *object_; }
  GameObject& gameObject() const { return *object_; }
  Engine& engine() const;
  World& world() const;
  const ClassInfo& classInfo() const { return *info_; }

  bool enabled() const { return enabled_; }
  bool destroyed() const { return destroyed_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }

  // Lifecycle hooks (see the order above).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Physics events, delivered in the fixed step after the physics step.
  virtual void onCollisionEnter(const Contact&) {}
  virtual void onTriggerEnter(GameObject&) {}
  virtual void onTriggerStay(GameObject&) {}
  virtual void onTriggerExit(GameObject&) {}
  // Camera visibility of this object's renderer.
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}

  // Delayed calls (seconds of game time). A name groups calls so they can be cancelled together.
  void invoke(std::string_view name, double delay, std::function<void()> fn);
  void invokeRepeating(std::string_view name, double delay, double interval, std::function<void()> fn);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;
  int invokeCount(std::string_view name) const;

  // Timed routines: the routine runs at once up to its first wait.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

 private:
  friend class World;
  friend class GameObject;
  friend class Registry;
  GameObject* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
  bool pendingStart_ = false;
  bool destroyed_ = false;
};

}  // namespace zv
