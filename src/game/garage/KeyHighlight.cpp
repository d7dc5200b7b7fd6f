/*
 * Start saves the buttons' own colours, and each late update repaints the row from the store, so
 * no setter has to report a change.
 */
#include "game/garage/KeyHighlight.h"

#include "engine/core/Engine.h"
#include "game/progress/Keys.h"

namespace zv::game {

void KeyHighlight::start() {
  own_.clear();
  // A null button still takes a slot, so own_ keeps the same indexes as buttons.
  for (const Ref<Button>& b : buttons) own_.push_back(b ? b->color : Color::white());
}

int KeyHighlight::selected() const {
  ProgressStore& store = engine().store();
  const int n = car != 0 ? car : store.readInt(keys::kBcars);
  if (n < 1 || n > 3 || key.empty()) return -1;
  const int value = store.readInt(keys::perCar(key, n));
  // The first match wins: values {0, 2, 5} with 2 stored gives 1.
  for (size_t i = 0; i < values.size() && i < buttons.size(); ++i)
    if (values[i] == value) return static_cast<int>(i);
  return -1;
}

void KeyHighlight::lateUpdate() {
  const int on = selected();
  // With -1 no index matches, so the row goes back to its own colours.
  for (size_t i = 0; i < buttons.size() && i < own_.size(); ++i)
    if (Button* b = buttons[i].get()) b->color = static_cast<int>(i) == on ? onColor : own_[i];
}

void KeyHighlight::describe(ClassBuilder<KeyHighlight>& b) {
  b.field("key", &KeyHighlight::key);
  b.field("car", &KeyHighlight::car).range(0, 3);
  b.field("buttons", &KeyHighlight::buttons);
  b.field("values", &KeyHighlight::values);
  b.field("onColor", &KeyHighlight::onColor);
  b.readOnly("selected", [](const KeyHighlight& h) { return h.selected(); });
}

}  // namespace zv::game
