#pragma once
// Lays text out in a box (lines broken at spaces to fit its width, the block centred vertically) and
// turns it into quads.
#include <string_view>
#include <vector>

#include "engine/ui/UiRect.h"
#include "render/Batch2D.h"
#include "render/Font.h"

namespace zv::render {

struct TextLine {
  size_t begin = 0, end = 0;  // byte range in the text
  float width = 0;            // at the size it was laid out at
};

class TextLayout {
 public:
  // Splits `text` into lines no wider than `maxWidth` (same unit as `size`; <= 0: no wrapping).
  // A word wider than the box keeps a line of its own. '\n' always breaks.
  const std::vector<TextLine>& layout(Font& font, std::string_view text, float size, float maxWidth);

  // Draws into `box`; `align` is Text::Align (0 left, 1 centre, 2 right).
  void draw(Batch2D& batch, Font& font, GLuint atlas, std::string_view text, Rect box, float size,
            Color color, int align, bool wrap = true);

 private:
  std::vector<TextLine> lines_;
};

}  // namespace zv::render
