/*
 * Runs the actions behind the widgets and places scroll children. Button clicks and slider changes
 * both go through invokeBinding, which finds an operation by name on the target's components and
 * calls it. ScrollContent::layout writes straight into its children's UiRects.
 */
#include "engine/ui/Widgets.h"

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
    // An empty className accepts any component; one without the operation is passed over and the
    // search goes on.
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
  // The call stands before `&& ok`, so a failed binding does not keep later ones from running.
  for (auto& b : bindings) ok = invokeBinding(b, object().world().engine().log()) && ok;
  return ok;
}

void Slider::setValue(float v) {
  v = clampTo(v, minValue, maxValue);
  // Compared after clamping: in a 0..1 range at 1, setting 1.5 runs no binding.
  if (v == value) return;
  value = v;
  auto bindings = onChange;
  for (auto& b : bindings) invokeBinding(b, object().world().engine().log());
}

void ScrollContent::layout() {
  int col = 0, row = 0;
  int cols = columns < 1 ? 1 : columns;
  for (GameObject* child : object().children()) {
    auto* r = child->getComponent<UiRect>();
    // Skipped children take no cell, so the grid closes up.
    if (!r || !child->activeSelf()) continue;
    // Horizontal swaps the axes: with `columns` 4, the fifth child (col 0, row 1) lands second
    // from the left in the top row.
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
  registry.add<ScrollContent>("ScrollContent");
  registry.add<ScrollView>("ScrollView");
  registry.add<GridLayout>("GridLayout");
}

}  // namespace zv
