/*
 * Turns a script's target text into the object, component or field value it names. resolve() cuts
 * the text into a base and a field part, resolveBase() finds the base in the world, and the field
 * is then read through the class's field info. Each step returns an empty string on success or a
 * message that its caller passes on.
 */
#include "app/script/Targets.h"

#include <cstdlib>

namespace zv::app {

namespace {

// Only the first name is searched in the whole world; the rest is looked up below that object, so
// `A/B/C` finds `A` and then asks it for `B/C`.
GameObject* findNamed(World& world, const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  GameObject* o = world.findAnyByName(head);
  if (!o || slash == std::string::npos) return o;
  return o->findPath(path.substr(slash + 1));
}

}  // namespace

std::string TargetResolver::resolveBase(const std::string& text, Component*& comp, GameObject*& obj) const {
  comp = nullptr;
  obj = nullptr;
  World& world = engine_.world();
  std::string classPart;
  if (!text.empty() && text[0] == '@') {
    std::string rest = text.substr(1);
    size_t colon = rest.find(':');
    std::string path = rest.substr(0, colon);
    obj = findNamed(world, path);
    if (!obj) return "no object \"" + path + "\"";
    if (colon == std::string::npos) return {};
    classPart = rest.substr(colon + 1);
    // Checking the registry first tells a misspelt class from one that this object merely lacks.
    // In the second case obj is already set, so callers must test the returned string, not the
    // pointers.
    if (!engine_.registry().find(classPart)) return "no class \"" + classPart + "\"";
    comp = obj->getComponent(classPart);
    if (!comp) return "\"" + path + "\" has no " + classPart;
    return {};
  }
  if (!engine_.registry().find(text)) return "no class \"" + text + "\"";
  comp = world.findByClass(text, false);
  if (!comp) return "no " + text + " in the scene";
  obj = &comp->object();
  return {};
}

std::string TargetResolver::resolve(const std::string& text, Target& out) const {
  out = Target{};
  if (text.empty()) return "empty target";
  // The field part starts at the first '.' after the class name.
  size_t classStart = 0;
  // Dots in an object's name do not start a field: in `@Car.1:Wheel.size` the search begins after
  // the colon, and without a colon the whole text names the object.
  if (text[0] == '@') {
    size_t colon = text.find(':');
    if (colon == std::string::npos) return resolveBase(text, out.component, out.object);
    classStart = colon + 1;
  }
  size_t dot = text.find('.', classStart);
  std::string base = text.substr(0, dot);
  if (auto err = resolveBase(base, out.component, out.object); !err.empty()) return err;
  if (dot == std::string::npos) return {};

  std::string fieldPart = text.substr(dot + 1);
  long index = -1;
  if (size_t br = fieldPart.find('['); br != std::string::npos) {
    if (fieldPart.back() != ']') return "bad index in \"" + fieldPart + "\"";
    // For `gears[12]`, br is 5 and the size 9, so 9 - 5 - 2 = 2 characters are taken: `12`.
    std::string num = fieldPart.substr(br + 1, fieldPart.size() - br - 2);
    char* end = nullptr;
    index = std::strtol(num.c_str(), &end, 10);
    if (num.empty() || *end || index < 0) return "bad index in \"" + fieldPart + "\"";
    fieldPart = fieldPart.substr(0, br);
  }
  const FieldInfo* f = out.component->classInfo().field(fieldPart);
  if (!f) return out.component->classInfo().name + " has no field \"" + fieldPart + "\"";
  Value v;
  if (index >= 0) {
    if (!f->element) return "field \"" + fieldPart + "\" is not an array";
    v = f->element(*out.component, static_cast<size_t>(index));
    // An element getter answers with kind None when the index is past the end.
    if (v.kind == Value::Kind::None)
      return "index " + std::to_string(index) + " is past the end of " + fieldPart;
  } else {
    v = f->get(*out.component);
  }
  out.field = f;
  if (v.kind == Value::Kind::Object) {
    if (!v.object) return "field \"" + fieldPart + "\" holds nothing";
    out.object = v.object;
    // A component reference names that component, so `text` and `usable` checks find it; an object
    // reference names the object alone.
    out.component = v.component;
    out.value = v;
    return {};
  }
  out.isValue = true;
  out.value = v;
  return {};
}

std::string TargetResolver::resolveObject(const std::string& text, GameObject*& out) const {
  Target t;
  if (auto err = resolve(text, t); !err.empty()) return err;
  if (!t.object) return "\"" + text + "\" is not an object";
  out = t.object;
  return {};
}

}  // namespace zv::app
