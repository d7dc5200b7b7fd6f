/*
 * Breaks text into lines and turns their glyphs into quads. layout measures in em and fills
 * lines_, which the returned reference points at, so a result lasts until the next layout or draw
 * on the same object. draw lays the text out first, then places each line from its measured width.
 */
#include "render/TextDraw.h"

namespace zv::render {

const std::vector<TextLine>& TextLayout::layout(Font& font, std::string_view text, float size,
                                                float maxWidth) {
  lines_.clear();
  TextLine line;
  float width = 0;  // of the current line so far, em
  size_t lastSpace = std::string_view::npos;
  float widthAtSpace = 0;  // width of the line up to the last space, em
  // Font metrics are in em, so the limit is too: a width of 200 at size 20 allows 10 em.
  float limit = maxWidth > 0 ? maxWidth / size : 0;
  uint32_t prev = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t start = pos;
    uint32_t cp = decodeUtf8(text, pos);
    if (cp == '\n') {
      line.end = start;
      line.width = width * size;
      lines_.push_back(line);
      line.begin = pos;
      width = 0, prev = 0, lastSpace = std::string_view::npos;
      continue;
    }
    float adv = font.glyph(cp).advance + (prev ? font.kerning(prev, cp) : 0);
    if (cp == ' ') {
      lastSpace = start;
      widthAtSpace = width;
    }
    // A space may run past the limit, so a trailing one does not force a break. Without an earlier
    // space on the line, the word stays whole and overflows.
    if (limit > 0 && cp != ' ' && width + adv > limit && lastSpace != std::string_view::npos) {
      // Break at the last space; the word in progress starts the next line.
      line.end = lastSpace;
      line.width = widthAtSpace * size;
      lines_.push_back(line);
      line.begin = lastSpace + 1;
      // width still counted from the old line's start, so the part of the word already read is
      // measured afresh.
      width = font.measure(text.substr(line.begin, start - line.begin));
      lastSpace = std::string_view::npos;
      prev = 0;
    }
    width += adv;
    prev = cp;
  }
  line.end = text.size();
  line.width = width * size;
  lines_.push_back(line);
  return lines_;
}

void TextLayout::draw(Batch2D& batch, Font& font, GLuint atlas, std::string_view text, Rect box, float size,
                      Color color, int align, bool wrap) {
  if (text.empty() || color.a <= 0) return;
  layout(font, text, size, wrap ? box.w : 0);
  batch.setTexture(atlas);
  float lineH = font.lineHeight() * size;
  float total = lineH * lines_.size();
  // Text taller than the box spills out equally above and below: two lines of 30 in a box of 40
  // start 10 above it.
  float baseline = box.y + (box.h - total) * 0.5f + font.ascent() * size;
  for (const TextLine& l : lines_) {
    float x = box.x;
    if (align == 1) x = box.x + (box.w - l.width) * 0.5f;
    if (align == 2) x = box.x + box.w - l.width;
    uint32_t prev = 0;
    forEachCodepoint(text.substr(l.begin, l.end - l.begin), [&](uint32_t cp) {
      if (prev) x += font.kerning(prev, cp) * size;
      const Glyph& g = font.glyph(cp);
      // Glyphs without an image, such as a space, draw nothing but still move x on.
      if (!g.empty)
        batch.quad(x + g.x0 * size, baseline + g.y0 * size, x + g.x1 * size, baseline + g.y1 * size, g.u0,
                   g.v0, g.u1, g.v1, color, QuadMode::kText);
      x += g.advance * size;
      prev = cp;
    });
    baseline += lineH;
  }
}

}  // namespace zv::render
