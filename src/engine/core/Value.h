#pragma once
// A loosely typed value: what the automation script reads from and writes to fields.
#include <string>

namespace zv {

class Component;
class GameObject;

struct Value {
  enum class Kind { None, Bool, Number, String, Object };
  Kind kind = Kind::None;
  bool boolean = false;
  double number = 0;
  std::string text;
  GameObject* object = nullptr;
  Component* component = nullptr;  // for a component reference: the component itself, on `object`

  static Value none() { return {}; }
  static Value ofBool(bool b) {
    Value v;
    v.kind = Kind::Bool;
    v.boolean = b;
    v.number = b ? 1 : 0;
    return v;
  }
  static Value ofNumber(double n) {
    Value v;
    v.kind = Kind::Number;
    v.number = n;
    return v;
  }
  static Value ofString(std::string s) {
    Value v;
    v.kind = Kind::String;
    v.text = std::move(s);
    return v;
  }
  static Value ofObject(GameObject* o) {
    Value v;
    v.kind = Kind::Object;
    v.object = o;
    return v;
  }
  static Value ofComponent(Component* c, GameObject* o) {
    Value v = ofObject(o);
    v.component = c;
    return v;
  }
  // For messages: numbers without trailing zeros, strings quoted.
  std::string describe() const;
};

}  // namespace zv
