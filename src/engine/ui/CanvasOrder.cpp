/*
 * Decides which canvases and modal panels are on screen and in what order, by walking the world's
 * objects and their parents. canvasesInDrawOrder builds the full list and topModal finds its last
 * modal without building it, so both must keep the same filter and the same rule for ties.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

namespace zv {

namespace {
bool underCanvas(const GameObject& o) {
  // Starts at the parent, so a canvas does not count as being under itself.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

// The sort order of the canvas an object draws with (its own, or its nearest canvas's).
int drawnOrder(const GameObject& o) {
  // The nearest canvas wins: a panel in a canvas of order 5 nested in one of order 100 sorts by 5.
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>()) return c->sortOrder;
  return 0;
}

bool shown(const GameObject& o) {
  return o.activeInHierarchy() && !o.removalPending();
}
}  // namespace

int canvasSortOrder(const GameObject& o) {
  auto* c = o.getComponent<Canvas>();
  return c ? c->sortOrder : 0;
}

bool isModal(const GameObject& o) {
  auto* p = o.getComponent<Panel>();
  return p && p->modal && p->enabled();
}

bool within(const GameObject& o, const GameObject& root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

void canvasesInDrawOrder(const World& world, std::vector<const GameObject*>& out) {
  out.clear();
  for (auto& o : world.objects())
    if (shown(*o) && o->getComponent<Canvas>() && !underCanvas(*o) && !isModal(*o)) out.push_back(o.get());
  std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
    return canvasSortOrder(*a) < canvasSortOrder(*b);
  });
  // Marks where the modals begin, so the second sort leaves the canvases in place. Canvases of
  // order 10 and 0 with a modal of order 0 come out as 0, 10, modal.
  const size_t modals = out.size();
  for (auto& o : world.objects())
    if (shown(*o) && isModal(*o) && (o->getComponent<Canvas>() || underCanvas(*o))) out.push_back(o.get());
  std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(modals), out.end(),
                   [](const GameObject* a, const GameObject* b) { return drawnOrder(*a) < drawnOrder(*b); });
}

// On equal orders the later object wins, matching the stable sort, which puts it last.
const GameObject* topModal(const World& world) {
  const GameObject* top = nullptr;
  for (auto& o : world.objects())
    if (shown(*o) && isModal(*o) && (o->getComponent<Canvas>() || underCanvas(*o)) &&
        (!top || drawnOrder(*o) >= drawnOrder(*top)))
      top = o.get();
  return top;
}

}  // namespace zv
