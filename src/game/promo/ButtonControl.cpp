/*
 * Rewrites the label's own text in place; shortening an already shortened name changes nothing.
 */
#include "game/promo/ButtonControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "game/promo/AppList.h"

namespace zv::game {

void ButtonControl::shorten() {
  if (auto* label = object().getComponent<Text>()) label->text = shortenAppName(label->text);
}

}  // namespace zv::game
