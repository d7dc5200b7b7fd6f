#pragma once
// Lays out its object's shown children in a grid of equal cells, left to right and then top to
// bottom, inside its own rect. With `columns` 0 as many columns fit as the rect's width allows.
// minHeight() is the height the cells need, so the owner can size a scroll view's content to it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

class GridLayout : public Component {
 public:
  float cellW = 200, cellH = 200;      // reference pixels
  float spacingX = 20, spacingY = 20;  // reference pixels between cells
  float paddingX = 0, paddingY = 0;    // reference pixels around the grid (left and right, top and bottom)
  int columns = 0;                     // 0: as many as fit

  // Columns in use for the rect's current width (at least 1).
  int columnCount() const;
  // The height that holds every shown child: padding, rows of cells and the spacing between them.
  float minHeight() const;
  void layout();

  void start() override { layout(); }
  void lateUpdate() override { layout(); }

  static void describe(ClassBuilder<GridLayout>& b) {
    b.field("cellW", &GridLayout::cellW).min(0);
    b.field("cellH", &GridLayout::cellH).min(0);
    b.field("spacingX", &GridLayout::spacingX).min(0);
    b.field("spacingY", &GridLayout::spacingY).min(0);
    b.field("paddingX", &GridLayout::paddingX).min(0);
    b.field("paddingY", &GridLayout::paddingY).min(0);
    b.field("columns", &GridLayout::columns).min(0);
    b.readOnly("minHeight", [](const GridLayout& g) { return g.minHeight(); });
  }

 private:
  int shownChildren() const;
};

}  // namespace zv
