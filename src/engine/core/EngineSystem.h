#pragma once
// A service with a part in the frame (physics, visibility, audio, the ad network stand-in).
// Systems run in the order they were added to the Engine.
namespace zv {

class GameObject;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Frame step 1, after input is sampled and before the fixed steps.
  virtual void frameBegin() {}
  // Frame step 2, after every component's fixedUpdate: the physics step and its events.
  virtual void fixedStep(double /*dt*/) {}
  // Frame step 3, after the updates, delayed calls and routines.
  virtual void afterUpdate() {}
  // Frame step 4, after every lateUpdate: camera visibility.
  virtual void lateStep() {}
  // An object was moved by hand (a teleport): bodies follow it and keep their motion.
  virtual void teleported(GameObject& /*object*/) {}
  // A scene was replaced (the old objects are gone, the new ones not yet awake).
  virtual void sceneChanged() {}
};

}  // namespace zv
