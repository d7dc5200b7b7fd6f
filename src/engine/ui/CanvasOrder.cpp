/*
 * Collects the canvases to draw by filtering the world's objects, then sorting what is left by
 * sort order.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

namespace zv {

namespace {
bool underCanvas(const GameObject& o) {
  // The search starts at the parent, so a canvas does not count as being under itself.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}
}  // namespace

int canvasSortOrder(const GameObject& o) {
  auto* c = o.getComponent<Canvas>();
  return c ? c->sortOrder : 0;
}

void canvasesInDrawOrder(const World& world, std::vector<const GameObject*>& out) {
  out.clear();
  for (auto& o : world.objects())
    if (o->activeInHierarchy() && !o->removalPending() && o->getComponent<Canvas>() && !underCanvas(*o))
      out.push_back(o.get());
  // The sort is stable, so canvases of equal order keep the world's object order.
  std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
    return canvasSortOrder(*a) < canvasSortOrder(*b);
  });
}

}  // namespace zv
