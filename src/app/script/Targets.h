#pragma once
// Script targets:
//   Class                 the instance of that component class (on an active object first)
//   Class.field           what the field holds: a value, an object or a component
//   Class.field[i]        an element of an array field
//   @Name, @Name/Child    the active object of that name, a path below it
//   @Name:Class           a component on it; @Name:Class.field as above
#include <string>

#include "engine/core/Engine.h"

namespace zv::app {

struct Target {
  GameObject* object = nullptr;
  Component* component = nullptr;
  const FieldInfo* field = nullptr;  // set when the target names a field
  bool isValue = false;              // the field holds a plain value (not an object or component)
  Value value;
};

class TargetResolver {
 public:
  explicit TargetResolver(Engine& engine) : engine_(engine) {}
  // Fills `out`; returns an empty string or what is wrong.
  std::string resolve(const std::string& text, Target& out) const;
  // The object named by `text` (active or not), for active / hidden checks and place.
  std::string resolveObject(const std::string& text, GameObject*& out) const;

 private:
  std::string resolveBase(const std::string& text, Component*& comp, GameObject*& obj) const;
  Engine& engine_;
};

}  // namespace zv::app
