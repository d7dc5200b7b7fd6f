/*
 * Turns scene JSON and script numbers into plain C++ values and answers with an error text, where
 * an empty string means success. Numbers from a file and numbers from a script pass through the
 * same range check, so a field's limits hold on both routes. Bindings are the one kind here that
 * needs the scene: the path is resolved starting from the owning object, and the operation is
 * looked up among the target's components.
 */
#include "engine/core/FieldCodec.h"

#include <cstdio>

namespace zv::codec {

std::string typeName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unexpected value";
  }
}

// Non-finite values go first, because NaN makes both limit comparisons below false and would pass.
// An integer field takes 3.0 but refuses 2.5. The field's own limits are inclusive.
static std::string checkRange(double d, const FieldInfo& f, bool integer) {
  if (std::isnan(d) || std::isinf(d)) return "not a finite number";
  if (integer && (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0))
    return "expected a whole 32-bit number, got " + std::to_string(d);
  if (d < f.minValue)
    return "must be at least " + Value::ofNumber(f.minValue).describe() + ", got " +
           Value::ofNumber(d).describe();
  if (d > f.maxValue)
    return "must be at most " + Value::ofNumber(f.maxValue).describe() + ", got " +
           Value::ofNumber(d).describe();
  return {};
}

std::string loadNumber(const nlohmann::json& j, const FieldInfo& f, double& out, bool integer) {
  if (!j.is_number()) return "expected a number, got " + typeName(j);
  double d = j.get<double>();
  // out is written only when the check passes, so a refused number leaves the caller's value
  // alone.
  auto err = checkRange(d, f, integer);
  if (err.empty()) out = d;
  return err;
}

std::string setNumber(const Value& v, const FieldInfo& f, double& out, bool integer) {
  if (v.kind != Value::Kind::Number && v.kind != Value::Kind::Bool) return "expected a number";
  auto err = checkRange(v.number, f, integer);
  if (err.empty()) out = v.number;
  return err;
}

std::string loadVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3) return "expected [x, y, z], got " + typeName(j);
  float v[3];
  for (int i = 0; i < 3; ++i) {
    if (!j[i].is_number()) return "expected numbers in [x, y, z]";
    v[i] = j[i].get<float>();
    // Tested after narrowing to float: 1e39 is finite as a double but not as a float.
    if (!std::isfinite(v[i])) return "not a finite number";
  }
  out = {v[0], v[1], v[2]};
  return {};
}

std::string loadColor(const nlohmann::json& j, Color& out) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa", 8-bit channels as the game names its colours.
    std::string s = j.get<std::string>();
    // Alpha starts at 255, so the six-digit form is opaque: "#ff8000" gives 255, 128, 0, 255.
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
    if (s.size() == 7 && s[0] == '#')
      n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
    else if (s.size() == 9 && s[0] == '#')
      n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    // n is still 0 when the length or the leading # was wrong, so those strings are refused here
    // too.
    if (n < 3) return "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1";
    out = Color::rgb8(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
    return {};
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return "expected a colour, got " + typeName(j);
  // A three-element array leaves the fourth channel at 1, which is opaque.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return "expected numbers in a colour";
    c[i] = j[i].get<float>();
    if (!std::isfinite(c[i]) || c[i] < 0 || c[i] > 1) return "colour channels run from 0 to 1";
  }
  out = {c[0], c[1], c[2], c[3]};
  return {};
}

std::string loadBinding(const nlohmann::json& j, GameObject& from, RefResolver& r, Binding& out) {
  if (!j.is_string()) return "expected \"Path.operation\" or \"Path:Class.operation\", got " + typeName(j);
  std::string s = j.get<std::string>();
  // The last dot splits, so the path may hold dots itself. "UI/Menu:Panel.open" gives operation
  // "open", class "Panel" and path "UI/Menu".
  size_t dot = s.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size())
    return "expected \"Path.operation\", got \"" + s + "\"";
  std::string target = s.substr(0, dot);
  out.op = s.substr(dot + 1);
  out.className.clear();
  if (size_t colon = target.rfind(':'); colon != std::string::npos) {
    out.className = target.substr(colon + 1);
    target = target.substr(0, colon);
  }
  auto obj = r.resolve(target, from);
  if (!obj) return "no object at path \"" + target + "\"";
  bool found = false;
  for (auto& c : obj->components()) {
    // Without a class name, an operation on any of the object's components is enough.
    if (!out.className.empty() && c->classInfo().name != out.className) continue;
    if (c->classInfo().op(out.op)) found = true;
  }
  if (!found) return "\"" + target + "\" has no operation \"" + out.op + "\"";
  out.target = Ref<GameObject>(obj);
  return {};
}

}  // namespace zv::codec
