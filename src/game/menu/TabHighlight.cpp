/*
 * Repaints the paired tabs on each late update from the first non-empty, active page; surplus tabs
 * or pages have no partner and stay out of the colouring.
 */
#include "game/menu/TabHighlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace zv::game {

int TabHighlight::shownTab() const {
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i] && pages[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

void TabHighlight::lateUpdate() {
  const int shown = shownTab();
  const size_t n = std::min(tabs.size(), pages.size());
  for (size_t i = 0; i < n; ++i)
    if (Button* tab = tabs[i].get()) tab->color = static_cast<int>(i) == shown ? onColor : offColor;
}

}  // namespace zv::game
