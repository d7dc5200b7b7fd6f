/*
 * Turns text into glyph rectangles in a single-channel atlas of distance fields, with all measures
 * in ems. glyph() is the way in: it answers from the cache or bakes the character, from the loaded
 * TrueType file or else from the built-in block font. Both bakers reserve room with place() and
 * copy pixels with blit(), which also widens the range of changed rows. load() swaps the font and
 * so discards every cached glyph.
 */
#include "render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace zv::render {

// Needs pos < s.size(). Bad input yields U+FFFD and moves on by a single byte, so decoding picks
// up again at the next valid start and a loop over the text always advances. For example C3 A9
// gives (3 << 6) | 0x29 = 0xE9.
uint32_t decodeUtf8(std::string_view s, size_t& pos) {
  constexpr uint32_t kBad = 0xFFFD;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(pos);
  int extra = 0;
  uint32_t cp = 0;
  if (c < 0x80) {
    ++pos;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, cp = c & 0x07;
  } else {
    ++pos;
    return kBad;
  }
  // pos + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
  // text is rejected before it is read.
  if (pos + extra >= s.size()) {
    ++pos;
    return kBad;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return kBad;
    }
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms and surrogates are malformed too.
  static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  // kMin is indexed by the number of continuation bytes: C0 80 decodes to 0, below 0x80, and is
  // refused.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kBad;
  }
  pos += extra + 1;
  return cp;
}

// info points into bytes, so the two live together and bytes must not change after stbtt_InitFont.
struct Font::Ttf {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float scale = 1;  // font units to bake pixels
};

Font::Font() {
  atlas_.assign(static_cast<size_t>(atlasW_) * atlasH_, 0);
  // The built-in font's metrics until a file is loaded.
  ascent_ = 0.8f, descent_ = 0.3f, lineGap_ = 0.1f;
}
Font::~Font() = default;

// Works on a local Ttf until the file has proved usable, so a failure leaves the current font,
// glyphs and atlas as they were.
bool Font::load(const std::string& path, std::string& error) {
  auto ttf = std::make_unique<Ttf>();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open font " + path + "; using the built-in font";
    return false;
  }
  ttf->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  int offset = ttf->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&ttf->info, ttf->bytes.data(), offset)) {
    error = "font " + path + " is not a TrueType font; using the built-in font";
    return false;
  }
  ttf->scale = stbtt_ScaleForMappingEmToPixels(&ttf->info, bakePixels_);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&ttf->info, &asc, &desc, &gap);
  float em = ttf->scale / bakePixels_;
  // em converts font units to ems. The file's descent is normally negative, below the base line;
  // the sign is flipped to store it as a positive depth.
  ascent_ = asc * em, descent_ = -desc * em, lineGap_ = gap * em;
  ttf_ = std::move(ttf);
  // Cached glyphs hold atlas positions of the old font, so the cache, the pixels and the shelf
  // position are reset together, and all rows are marked as changed.
  glyphs_.clear();
  std::fill(atlas_.begin(), atlas_.end(), 0);
  shelfX_ = shelfY_ = shelfH_ = 0;
  dirtyFirst_ = 0, dirtyLast_ = atlasH_;
  return true;
}

// Tells whether glyph() has already made this character, not whether the font contains it.
bool Font::hasGlyph(uint32_t cp) const {
  return glyphs_.count(cp) != 0;
}

const Glyph& Font::glyph(uint32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  // Baking may call glyph('?') and so insert into the map itself, which is why the result is
  // stored by a fresh emplace. Glyphs that found no room are cached too and stay blank until
  // load() clears the cache.
  Glyph g = ttf_ ? bake(cp) : bakeBuiltIn(cp);
  return glyphs_.emplace(cp, g).first->second;
}

float Font::kerning(uint32_t a, uint32_t b) const {
  if (!ttf_) return 0;
  return stbtt_GetCodepointKernAdvance(&ttf_->info, static_cast<int>(a), static_cast<int>(b)) * ttf_->scale /
         bakePixels_;
}

// Width in ems, kerning included. Measuring bakes characters not seen before, so it can change the
// atlas.
float Font::measure(std::string_view s) {
  float w = 0;
  uint32_t prev = 0;
  forEachCodepoint(s, [&](uint32_t cp) {
    if (prev) w += kerning(prev, cp);
    w += glyph(cp).advance;
    prev = cp;
  });
  return w;
}

// Fills the atlas in shelves from left to right; a glyph that does not fit the row starts a new
// one below the tallest so far. The extra pixel to the right and below keeps neighbours apart when
// the texture is filtered.
bool Font::place(int w, int h, int& x, int& y) {
  if (shelfX_ + w > atlasW_) {
    shelfX_ = 0;
    shelfY_ += shelfH_;
    shelfH_ = 0;
  }
  if (shelfY_ + h > atlasH_) return false;  // full: the glyph draws as nothing
  x = shelfX_, y = shelfY_;
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h + 1);
  return true;
}

void Font::blit(const uint8_t* src, int w, int h, int x, int y) {
  for (int r = 0; r < h; ++r) std::memcpy(&atlas_[static_cast<size_t>(y + r) * atlasW_ + x], src + r * w, w);
  dirtyFirst_ = std::min(dirtyFirst_, y);
  dirtyLast_ = std::max(dirtyLast_, y + h);
}

Glyph Font::bake(uint32_t cp) {
  int index = stbtt_FindGlyphIndex(&ttf_->info, static_cast<int>(cp));
  // Index 0 means the font lacks the character, so it borrows the question mark. Excluding '?'
  // itself stops endless recursion when that is missing too.
  if (index == 0 && cp != '?') return glyph('?');
  Glyph g;
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&ttf_->info, index, &adv, &lsb);
  g.advance = adv * ttf_->scale / bakePixels_;
  int w = 0, h = 0, xo = 0, yo = 0;
  // The outline is stored as 128, rising inside and falling outside to 0 at kPadding pixels away.
  unsigned char* sdf =
      stbtt_GetGlyphSDF(&ttf_->info, ttf_->scale, index, kPadding, 128, 128.0f / kPadding, &w, &h, &xo, &yo);
  if (!sdf) return g;  // a space
  int x = 0, y = 0;
  if (place(w, h, x, y)) {
    blit(sdf, w, h, x, y);
    g.empty = false;
    // Offsets are relative to the pen on the base line with y pointing down, so parts above the
    // line have negative y.
    g.x0 = xo / bakePixels_, g.y0 = yo / bakePixels_;
    g.x1 = (xo + w) / bakePixels_, g.y1 = (yo + h) / bakePixels_;
    g.u0 = static_cast<float>(x) / atlasW_, g.v0 = static_cast<float>(y) / atlasH_;
    g.u1 = static_cast<float>(x + w) / atlasW_, g.v1 = static_cast<float>(y + h) / atlasH_;
  }
  // Outside the if, so the bitmap is freed even when the atlas had no room.
  stbtt_FreeSDF(sdf, nullptr);
  return g;
}

Glyph Font::bakeBuiltIn(uint32_t cp) {
  // The block font is drawn from quads in cells 10 units high with the base line at 7 units; one
  // unit is a tenth of an em.
  if (cp < 32 || cp > 126) return cp == '?' ? Glyph{} : glyph('?');
  constexpr int kUnit = 4;  // atlas pixels per font unit
  char text[2] = {static_cast<char>(cp), 0};
  Glyph g;
  g.advance = stb_easy_font_width(text) / 10.0f + 0.1f;
  // A quad takes 4 * 16 = 64 bytes, so the buffer holds 64 of them; each call overwrites it.
  static char quads[4096];
  int n = stb_easy_font_print(0, 0, text, nullptr, quads, sizeof(quads));
  // A space has no quads and keeps only its advance.
  if (n == 0) return g;
  const int cellW = 8 * kUnit, cellH = 10 * kUnit, pad = kPadding;
  const int w = cellW + 2 * pad, h = cellH + 2 * pad;
  std::vector<uint8_t> ink(static_cast<size_t>(w) * h, 0);
  for (int q = 0; q < n; ++q) {
    const float* v = reinterpret_cast<const float*>(quads + q * 4 * 16);
    // Four vertices of 16 bytes (x, y, z, colour): corners 0 and 2 span the quad.
    float x0 = v[0], y0 = v[1], x1 = v[8], y1 = v[9];
    // Marks the pixels the quad covers, end excluded: units 1 to 2 become pixels 4 to 7. The ink
    // stays inside the cell, leaving the padding blank for the field to fade out.
    for (int py = static_cast<int>(std::min(y0, y1) * kUnit); py < static_cast<int>(std::max(y0, y1) * kUnit);
         ++py)
      for (int px = static_cast<int>(std::min(x0, x1) * kUnit);
           px < static_cast<int>(std::max(x0, x1) * kUnit); ++px)
        if (px >= 0 && px < cellW && py >= 0 && py < cellH)
          ink[static_cast<size_t>(py + pad) * w + px + pad] = 1;
  }
  // A distance field by brute force: the glyphs are few and small.
  std::vector<uint8_t> sdf(ink.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool in = ink[static_cast<size_t>(y) * w + x];
      // The search reaches pad pixels each way, so pad is also the largest distance recorded.
      float best = static_cast<float>(pad);
      for (int dy = -pad; dy <= pad; ++dy)
        for (int dx = -pad; dx <= pad; ++dx) {
          int sx = x + dx, sy = y + dy;
          bool other =
              (sx < 0 || sy < 0 || sx >= w || sy >= h) ? false : ink[static_cast<size_t>(sy) * w + sx];
          // The edge lies halfway between two pixel centres, hence the half: a direct neighbour of
          // the other kind is 0.5 away.
          if (other != in) best = std::min(best, std::sqrt(static_cast<float>(dx * dx + dy * dy)) - 0.5f);
        }
      float d = in ? best : -best;
      // Same encoding as in bake(): 128 at the edge and 0 at pad outside; pad inside would give
      // 256 and is clamped to 255.
      sdf[static_cast<size_t>(y) * w + x] =
          static_cast<uint8_t>(std::clamp(128.0f + d * 128.0f / pad, 0.0f, 255.0f));
    }
  int ax = 0, ay = 0;
  if (!place(w, h, ax, ay)) return g;
  blit(sdf.data(), w, h, ax, ay);
  const float perEm = 10.0f * kUnit;
  g.empty = false;
  // Moves the origin to the base line, 7 units or 28 pixels below the cell's top; the rectangle
  // includes the padding, as the texture coordinates do.
  g.x0 = -pad / perEm, g.y0 = (-pad - 7 * kUnit) / perEm;
  g.x1 = (w - pad) / perEm, g.y1 = (h - pad - 7 * kUnit) / perEm;
  g.u0 = static_cast<float>(ax) / atlasW_, g.v0 = static_cast<float>(ay) / atlasH_;
  g.u1 = static_cast<float>(ax + w) / atlasW_, g.v1 = static_cast<float>(ay + h) / atlasH_;
  return g;
}

}  // namespace zv::render
