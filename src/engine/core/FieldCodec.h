/*
 * Picks, at compile time, how a component member of type T is read from scene JSON, read by a
 * script, written by a script and labelled with a FieldKind. Each of load, toValue, set and kindOf
 * is one chain of type tests, so a new field type needs a branch in the ones that should support
 * it. The loaders and setters return an error text, empty on success. Numbers, vectors, colours
 * and bindings are handed to plain functions, while references and arrays stay in templates
 * because they depend on the element type.
 */
#pragma once
// How each field type travels between scene JSON, script values and the component's member.
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Binding.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace zv::codec {

// These traits let the chains below recognise Ref<T> and std::vector<T> for any T, and name the
// inner type through Target or Elem.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
  using Elem = T;
};

std::string typeName(const nlohmann::json& j);
std::string loadNumber(const nlohmann::json& j, const FieldInfo& f, double& out, bool integer);
std::string loadVec3(const nlohmann::json& j, Vec3& out);
std::string loadColor(const nlohmann::json& j, Color& out);
std::string loadBinding(const nlohmann::json& j, GameObject& from, RefResolver& r, Binding& out);
std::string setNumber(const Value& v, const FieldInfo& f, double& out, bool integer);

// JSON null clears the reference and counts as success; a path that resolves to nothing is an
// error. For a component type, the first component on the object that casts to T is taken, so a
// base class works as T.
template <typename T>
std::string loadRef(const nlohmann::json& j, GameObject& from, RefResolver& r, Ref<T>& out) {
  if (j.is_null()) {
    out.reset();
    return {};
  }
  if (!j.is_string()) return "expected an object path (string), got " + typeName(j);
  auto obj = r.resolve(j.get<std::string>(), from);
  if (!obj) return "no object at path \"" + j.get<std::string>() + "\"";
  if constexpr (std::is_same_v<T, GameObject>) {
    out = Ref<GameObject>(obj);
    return {};
  } else {
    auto c = obj->template getRef<T>();
    if (!c) return "object \"" + j.get<std::string>() + "\" has no component of the needed class";
    out = c;
    return {};
  }
}

template <typename T>
Value toValue(const T& v) {
  // bool is tested before the arithmetic branch, because std::is_arithmetic is true for bool as
  // well and would turn it into a number.
  if constexpr (std::is_same_v<T, bool>) {
    return Value::ofBool(v);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Value::ofNumber(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Value::ofString(v);
  } else if constexpr (IsRef<T>::value) {
    if constexpr (std::is_same_v<typename IsRef<T>::Target, GameObject>)
      return Value::ofObject(v.get());
    else
      return Value::ofComponent(v.get(), v ? &v->object() : nullptr);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    // Scripts see a vector as text with six decimals, so {1, 2.5, 0} reads "1.000000 2.500000
    // 0.000000".
    return Value::ofString(std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z));
  } else if constexpr (std::is_same_v<T, Color>) {
    return Value::ofString(std::to_string(v.r) + " " + std::to_string(v.g) + " " + std::to_string(v.b) + " " +
                           std::to_string(v.a));
  } else if constexpr (IsVector<T>::value) {
    // A script sees only the length of an array, not its elements.
    return Value::ofNumber(static_cast<double>(v.size()));
  } else {
    return Value::none();
  }
}

// Reads one JSON value into a member, with f giving the limits for numbers. from and r matter only
// to references and bindings, whose paths are resolved relative to the owning object.
template <typename T>
std::string load(const nlohmann::json& j, const FieldInfo& f, GameObject& from, RefResolver& r, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return "expected a bool, got " + typeName(j);
    out = j.get<bool>();
    return {};
  } else if constexpr (std::is_arithmetic_v<T>) {
    double d = 0;
    auto err = loadNumber(j, f, d, std::is_integral_v<T>);
    // For an integral T, loadNumber has already refused fractions and values outside 32 bits, so
    // this cast drops nothing for an int.
    if (err.empty()) out = static_cast<T>(d);
    return err;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return "expected a string, got " + typeName(j);
    out = j.get<std::string>();
    return {};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return loadVec3(j, out);
  } else if constexpr (std::is_same_v<T, Color>) {
    return loadColor(j, out);
  } else if constexpr (std::is_same_v<T, Binding>) {
    return loadBinding(j, from, r, out);
  } else if constexpr (IsRef<T>::value) {
    return loadRef(j, from, r, out);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return "expected an array, got " + typeName(j);
    // Elements are read into a local array and moved out at the end, so one bad element leaves the
    // member's old array untouched.
    T result;
    result.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // The same f is passed down, so a numeric limit applies to each element. A bad third element
      // reports "[2]: " before its reason.
      auto err = load(j[i], f, from, r, result[i]);
      if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
    }
    out = std::move(result);
    return {};
  } else {
    // The condition depends on T, so it fails only when load is instantiated for a type with no
    // branch, and not whenever the header is included.
    static_assert(sizeof(T) == 0, "unsupported field type");
  }
}

// Writes a script value into a member and leaves the member unchanged when it returns an error.
template <typename T>
std::string set(const Value& v, const FieldInfo& f, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (v.kind != Value::Kind::Bool && v.kind != Value::Kind::Number) return "expected a bool";
    // A number counts as true unless it is zero, so 2 gives true and 0 gives false.
    out = v.kind == Value::Kind::Bool ? v.boolean : v.number != 0;
    return {};
  } else if constexpr (std::is_arithmetic_v<T>) {
    double d = 0;
    auto err = setNumber(v, f, d, std::is_integral_v<T>);
    if (err.empty()) out = static_cast<T>(d);
    return err;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (v.kind != Value::Kind::String) return "expected a string";
    out = v.text;
    return {};
  } else if constexpr (IsRef<T>::value) {
    // An empty object is refused, so a script cannot clear a reference this way; scene JSON can,
    // with null.
    if (v.kind != Value::Kind::Object || !v.object) return "expected an object";
    auto shared = v.object->shared_from_this();
    if constexpr (std::is_same_v<typename IsRef<T>::Target, GameObject>) {
      out = Ref<GameObject>(shared);
    } else {
      auto c = v.object->template getRef<typename IsRef<T>::Target>();
      if (!c) return "object has no component of the needed class";
      out = c;
    }
    return {};
  } else {
    // Vectors, colours, bindings and arrays end here. It is a run-time error and not a
    // static_assert, so set still compiles for field types that can be loaded but not set.
    return "this field cannot be set from a script";
  }
}

// The order of the tests matters: bool is also an integral type, so it must be matched before Int.
template <typename T>
constexpr FieldKind kindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_integral_v<T>)
    return FieldKind::Int;
  else if constexpr (std::is_floating_point_v<T>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<T, std::string>)
    return FieldKind::String;
  else if constexpr (std::is_same_v<T, Vec3>)
    return FieldKind::Vec3;
  else if constexpr (std::is_same_v<T, Color>)
    return FieldKind::Color;
  else if constexpr (std::is_same_v<T, Binding>)
    return FieldKind::Binding;
  else if constexpr (IsRef<T>::value) {
    if constexpr (std::is_same_v<typename IsRef<T>::Target, GameObject>)
      return FieldKind::Object;
    else
      return FieldKind::Component;
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Elem;
    // An array of bindings gets the same kind as a single binding. The last branch takes whatever
    // element types are left, such as references to components.
    if constexpr (std::is_same_v<E, std::string>)
      return FieldKind::StringArray;
    else if constexpr (std::is_integral_v<E>)
      return FieldKind::IntArray;
    else if constexpr (std::is_floating_point_v<E>)
      return FieldKind::FloatArray;
    else if constexpr (std::is_same_v<E, Binding>)
      return FieldKind::Binding;
    else if constexpr (std::is_same_v<E, Ref<GameObject>>)
      return FieldKind::ObjectArray;
    else
      return FieldKind::ComponentArray;
  } else
    return FieldKind::Int;
}

}  // namespace zv::codec
