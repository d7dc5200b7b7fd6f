/*
 * Resolves an object's screen rect by recursing up to the root first, then adding each offset on
 * the way back down.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace zv {

Rect screenRect(const GameObject& object) {
  Rect parent{0, 0, Input::kReferenceWidth, Input::kReferenceHeight};
  if (object.parent()) parent = screenRect(*object.parent());
  const auto* r = object.getComponent<UiRect>();
  if (!r) return parent;
  if (r->stretch) return parent;
  return Rect{parent.x + r->x, parent.y + r->y, r->w, r->h};
}

}  // namespace zv
