#include "engine/ui/Widgets.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

namespace zv {

bool invokeBinding(const Binding& binding, Log& log) {
  GameObject* target = binding.target.get();
  if (!target) {
    log.write("error", "button binding \"" + binding.op + "\" has no target");
    return false;
  }
  for (auto& c : target->components()) {
    const ClassInfo& info = c->classInfo();
    if (!binding.className.empty() && info.name != binding.className) continue;
    if (const OpInfo* op = info.op(binding.op)) {
      op->call(*c);
      return true;
    }
  }
  log.write("error", "no operation \"" + binding.op + "\" on " + target->path());
  return false;
}

bool Button::click() {
  bool ok = true;
  // A binding may load a scene or hide this button; copy first so the walk stays valid.
  auto bindings = onClick;
  for (auto& b : bindings) ok = invokeBinding(b, object().world().engine().log()) && ok;
  return ok;
}

void Slider::setValue(float v) {
  v = clampTo(v, minValue, maxValue);
  if (v == value) return;
  value = v;
  auto bindings = onChange;
  for (auto& b : bindings) invokeBinding(b, object().world().engine().log());
}

namespace {

// Length of the UTF-8 sequence starting with `lead`, or 0 for a byte that cannot start one.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

size_t InputField::characters(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if (!continuation(c)) ++n;
  return n;
}

bool InputField::edit(std::string_view utf8, int erase) {
  Text* label = object().getComponent<Text>();
  if (!label) return false;
  std::string& t = label->text;
  std::string before = t;
  for (int i = 0; i < erase && !t.empty(); ++i) {
    while (!t.empty() && continuation(static_cast<unsigned char>(t.back()))) t.pop_back();
    if (!t.empty()) t.pop_back();
  }
  size_t count = characters(t);
  for (size_t i = 0; i < utf8.size();) {
    size_t len = sequenceLength(static_cast<unsigned char>(utf8[i]));
    bool whole = len > 0 && i + len <= utf8.size();
    for (size_t k = 1; whole && k < len; ++k) whole = continuation(static_cast<unsigned char>(utf8[i + k]));
    // Control characters (a newline from a paste) have no place in a one-line field.
    bool control = len == 1 && static_cast<unsigned char>(utf8[i]) < 0x20;
    if (!whole) {
      ++i;
      continue;
    }
    if (!control && (characterLimit <= 0 || count < static_cast<size_t>(characterLimit))) {
      t.append(utf8.substr(i, len));
      ++count;
    }
    i += len;
  }
  if (t == before) return false;
  auto bindings = onChange;
  for (auto& b : bindings) invokeBinding(b, object().world().engine().log());
  return true;
}

Color ColorPicker::colorAt(float h, float v) {
  h = clampTo(h, 0.0f, 1.0f);
  v = clampTo(v, 0.0f, 1.0f);
  // The pure hue on a six-sided wheel.
  float x = h * 6.0f;
  auto part = [&](float offset) {
    return clampTo(std::fabs(std::fmod(x + offset, 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
  };
  Color c{part(0), part(4), part(2), 1};
  if (v < 0.5f) {
    float k = v / 0.5f;  // white towards the colour
    return {1 + (c.r - 1) * k, 1 + (c.g - 1) * k, 1 + (c.b - 1) * k, 1};
  }
  float k = (1 - v) / 0.5f;  // the colour towards black
  return {c.r * k, c.g * k, c.b * k, 1};
}

void ColorPicker::pick(float hueAt, float shadeAt) {
  hue = clampTo(hueAt, 0.0f, 1.0f);
  shade = clampTo(shadeAt, 0.0f, 1.0f);
  Color c = colorAt(hue, shade);
  if (c == color) return;
  color = c;
  auto bindings = onChange;
  for (auto& b : bindings) invokeBinding(b, object().world().engine().log());
}

void ScrollContent::layout() {
  int col = 0, row = 0;
  int cols = columns < 1 ? 1 : columns;
  for (GameObject* child : object().children()) {
    auto* r = child->getComponent<UiRect>();
    if (!r || !child->activeSelf()) continue;
    int c = horizontal ? row : col;
    int rr = horizontal ? col : row;
    r->x = c * (cellW + spacingX) - scrollX;
    r->y = rr * (cellH + spacingY) - scrollY;
    r->w = cellW;
    r->h = cellH;
    if (++col >= cols) {
      col = 0;
      ++row;
    }
  }
}

void registerUiClasses(Registry& registry) {
  registry.add<UiRect>("UiRect");
  registry.add<Canvas>("Canvas");
  registry.add<Panel>("Panel");
  registry.add<Text>("Text");
  registry.add<Image>("Image");
  registry.add<Button>("Button");
  registry.add<Slider>("Slider");
  registry.add<InputField>("InputField");
  registry.add<ColorPicker>("ColorPicker");
  registry.add<ScrollContent>("ScrollContent");
  registry.add<ScrollView>("ScrollView");
  registry.add<GridLayout>("GridLayout");
}

}  // namespace zv
