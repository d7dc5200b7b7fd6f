#pragma once
// What the engine knows of a component class: its name, how to make one, its fields and its public
// operations. Declared once per class (a static describe(ClassBuilder<T>&)), it serves scene loading,
// button bindings and the automation script alike.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Value.h"

namespace zv {

class Component;
class GameObject;

// Resolves a reference written in a scene file (an object path) while a scene is being built.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // The object at that path, or nullptr. `from` is the object whose component holds the field.
  virtual std::shared_ptr<GameObject> resolve(const std::string& path, GameObject& from) = 0;
};

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vec3,
  Color,
  Object,
  Component,
  ObjectArray,
  ComponentArray,
  FloatArray,
  IntArray,
  StringArray,
  Binding,
};

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  // Numbers outside [minValue, maxValue] are refused at load (NaN always is).
  double minValue = -std::numeric_limits<double>::infinity();
  double maxValue = std::numeric_limits<double>::infinity();

  // Reads the field from scene JSON. References are resolved through the resolver. Returns an empty
  // string on success, otherwise what is wrong.
  std::function<std::string(Component&, const nlohmann::json&, RefResolver&)> load;
  std::function<Value(const Component&)> get;
  // Writes the field from a script value; returns an empty string on success.
  std::function<std::string(Component&, const Value&)> set;
  // Element of an array field (for `Class.field[i]`), or none.
  std::function<Value(const Component&, size_t)> element;
};

struct OpInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // Whether the class has a step of its own: the world's walks skip the components that would only
  // run the empty one (most of a level is renderers and colliders). Unknown: assume it has.
  bool fixedSteps = true, frameSteps = true, lateSteps = true;
  // Run on a component from a scene file once all its fields are loaded, for values that are each in range
  // but break the game with the rest (a shape of no size, an object scaled to nothing). Empty when fine,
  // otherwise the reason, with `field` set when one field is to blame.
  std::function<std::string(const Component&, std::string& field)> check;
  // Dense among the classes of one registry, from 1; 0 for components of a class never registered.
  uint32_t index = 0;

  const FieldInfo* field(const std::string& n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const OpInfo* op(const std::string& n) const {
    for (auto& o : ops)
      if (o.name == n) return &o;
    return nullptr;
  }
};

}  // namespace zv
