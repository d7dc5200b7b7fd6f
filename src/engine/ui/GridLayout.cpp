/*
 * Derives a column count, then uses it both to place the shown children in cells and to work out
 * the height they need.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace zv {

int GridLayout::columnCount() const {
  if (columns > 0) return columns;
  auto* r = object().getComponent<UiRect>();
  float inner = (r ? r->w : 0) - 2 * paddingX;
  float pitch = cellW + spacingX;
  if (pitch <= 0) return 1;
  // n cells take n × cellW + (n − 1) × spacing.
  int n = static_cast<int>(std::floor((inner + spacingX) / pitch));
  // With no padding, a width of 900, 200 wide cells and 20 spacing give 920 / 220, so 4 columns; a
  // rect narrower than one cell still gets 1.
  return std::max(1, n);
}

int GridLayout::shownChildren() const {
  int n = 0;
  for (GameObject* c : object().children())
    if (c->activeSelf() && !c->removalPending() && c->getComponent<UiRect>()) ++n;
  return n;
}

float GridLayout::minHeight() const {
  int n = shownChildren();
  int cols = columnCount();
  // Rounds up: 7 children in 3 columns make 3 rows.
  int rows = (n + cols - 1) / cols;
  float cells = rows > 0 ? rows * cellH + (rows - 1) * spacingY : 0;
  return 2 * paddingY + cells;
}

void GridLayout::layout() {
  int cols = columnCount();
  int i = 0;
  for (GameObject* c : object().children()) {
    auto* r = c->getComponent<UiRect>();
    // Skipped children do not advance i, so they leave no gap in the grid.
    if (!r || !c->activeSelf() || c->removalPending()) continue;
    int col = i % cols, row = i / cols;
    r->x = paddingX + col * (cellW + spacingX);
    r->y = paddingY + row * (cellH + spacingY);
    r->w = cellW;
    r->h = cellH;
    ++i;
  }
}

}  // namespace zv
