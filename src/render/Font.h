#pragma once
// A font as the renderer draws it: glyphs rendered on demand as signed distance fields into one
// atlas, so one atlas serves 12-pixel captions, 200-pixel count-down signs and plates in the world
// alike. DejaVu Sans is read with stb_truetype; when the file is missing a built-in block font
// (ASCII only) stands in, so text is never simply absent.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv::render {

// Calls `f(codepoint)` for each UTF-8 character; a malformed byte gives U+FFFD and decoding goes on
// at the next byte.
template <typename F>
void forEachCodepoint(std::string_view s, F f);
uint32_t decodeUtf8(std::string_view s, size_t& pos);

struct Glyph {
  // Quad corners from the pen on the base line, y down, in em (multiply by the font size).
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float advance = 0;                     // em
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, 0..1
  bool empty = true;                     // nothing to draw (a space)
};

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Reads a TrueType file. On failure the built-in font is used and `error` says why.
  bool load(const std::string& path, std::string& error);
  bool builtIn() const { return !ttf_; }

  // The glyph of a codepoint, rendered into the atlas on first use; unknown characters draw as '?'.
  const Glyph& glyph(uint32_t codepoint);
  float kerning(uint32_t a, uint32_t b) const;  // em
  float ascent() const { return ascent_; }      // em, above the base line
  float descent() const { return descent_; }    // em, below (positive)
  float lineHeight() const { return ascent_ + descent_ + lineGap_; }
  // Width of one line of text at a size of one em.
  float measure(std::string_view utf8);

  // The atlas: one byte a pixel, distance 0.5 (128) on the outline.
  int atlasWidth() const { return atlasW_; }
  int atlasHeight() const { return atlasH_; }
  const std::vector<uint8_t>& atlas() const { return atlas_; }
  // The atlas rows glyphs were added to since the last call, [first, last); false when none were
  // (the renderer uploads just those rows).
  bool takeDirty(int& firstRow, int& lastRow) {
    if (dirtyFirst_ >= dirtyLast_) return false;
    firstRow = dirtyFirst_, lastRow = dirtyLast_;
    dirtyFirst_ = atlasH_, dirtyLast_ = 0;
    return true;
  }
  bool hasGlyph(uint32_t codepoint) const;
  // How many distance units of the atlas make one em: the shader's edge width follows from it.
  float pixelsPerEm() const { return bakePixels_; }
  float sdfSpread() const { return kPadding; }

  static constexpr int kPadding = 5;  // atlas pixels of distance field round each glyph

 private:
  struct Ttf;
  Glyph bake(uint32_t codepoint);
  Glyph bakeBuiltIn(uint32_t codepoint);
  bool place(int w, int h, int& x, int& y);
  void blit(const uint8_t* src, int w, int h, int x, int y);

  std::unique_ptr<Ttf> ttf_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::vector<uint8_t> atlas_;
  int atlasW_ = 1024, atlasH_ = 1024;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  float bakePixels_ = 40;  // em size glyphs are rendered at
  float ascent_ = 0.8f, descent_ = 0.2f, lineGap_ = 0.05f;
  int dirtyFirst_ = 0, dirtyLast_ = 0;  // rows changed since the last upload
};

template <typename F>
void forEachCodepoint(std::string_view s, F f) {
  size_t pos = 0;
  while (pos < s.size()) f(decodeUtf8(s, pos));
}

}  // namespace zv::render
