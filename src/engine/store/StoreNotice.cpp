/*
 * Shows or hides one line of text to match whether the store is saving. Each frame compares the
 * wanted state with shown_ and acts only on a change. The object is built the first time saving is
 * off, then kept and switched on or off.
 */
#include "engine/store/StoreNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"

namespace zv {

namespace {

constexpr float kHeight = 48, kMargin = 12;  // reference pixels

GameObject& buildNotice(World& world) {
  GameObject& root = world.createObject("StoreNotice");
  root.setPersistent();
  root.addComponent<Canvas>()->sortOrder = StoreNotice::kSortOrder;
  GameObject& line = world.createObject("Text", &root);
  auto* rect = line.addComponent<UiRect>();
  rect->x = kMargin;
  rect->y = Input::kReferenceHeight - kHeight - kMargin;
  rect->w = Input::kReferenceWidth / 2;
  rect->h = kHeight;
  auto* text = line.addComponent<Text>();
  text->text = StoreNotice::kText;
  text->fontSize = 28;
  text->color = {1, 0.85f, 0.3f, 1};
  text->align = Text::kLeft;
  return root;
}

}  // namespace

void StoreNotice::frameBegin() {
  const bool show = !engine_.store().saving();
  if (show == shown_) return;
  shown_ = show;
  GameObject* notice = notice_.get();
  if (!notice) {
    // Here shown_ was true but the object is gone, so nothing is left to hide.
    if (!show) return;
    notice = &buildNotice(engine_.world());
    notice_ = notice->shared_from_this();
  }
  notice->setActive(show);
}

}  // namespace zv
