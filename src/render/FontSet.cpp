#include "render/FontSet.h"

#include <string_view>

#include "engine/core/Log.h"

namespace zv::render {

namespace {
GLuint makeAtlas(const Font& f) {
  GLuint t = 0;
  gl::GenTextures(1, &t);
  gl::BindTexture(GL_TEXTURE_2D, t);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, f.atlasWidth(), f.atlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 f.atlas().data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// Only the rows new glyphs went into: the whole atlas costs the software driver several ms.
void upload(Font& f, GLuint t) {
  int first = 0, last = 0;
  if (!f.takeDirty(first, last)) return;
  gl::BindTexture(GL_TEXTURE_2D, t);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, first, f.atlasWidth(), last - first, GL_RED, GL_UNSIGNED_BYTE,
                    f.atlas().data() + static_cast<size_t>(first) * f.atlasWidth());
}

// Letters any screen of the game may show: baked a few a frame from start-up, so that a panel
// with words not seen before does not stall the frame it appears in.
constexpr std::u32string_view kLikelyLetters =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    U"ÇĞİÖŞÜçğıöşü×";
constexpr int kLettersPerFrame = 6;
}  // namespace

FontSet::FontSet(Log& log, const std::string& dir) {
  std::string error;
  if (!regular_.load(dir + "/DejaVuSans.ttf", error)) log.write("render", error);
  error.clear();
  if (!bold_.load(dir + "/DejaVuSans-Bold.ttf", error)) log.write("render", error);
  regularTex_ = makeAtlas(regular_);
  boldTex_ = makeAtlas(bold_);
  int first = 0, last = 0;  // both atlases are on the GPU as they are now
  regular_.takeDirty(first, last);
  bold_.takeDirty(first, last);
}

FontSet::~FontSet() {
  gl::DeleteTextures(1, &regularTex_);
  gl::DeleteTextures(1, &boldTex_);
}

void FontSet::sync() {
  for (int baked = 0; prebaked_ < 2 * kLikelyLetters.size() && baked < kLettersPerFrame; ++prebaked_) {
    Font& f = prebaked_ < kLikelyLetters.size() ? bold_ : regular_;
    char32_t cp = kLikelyLetters[prebaked_ % kLikelyLetters.size()];
    if (f.hasGlyph(cp)) continue;
    f.glyph(cp);
    ++baked;
  }
  upload(regular_, regularTex_);
  upload(bold_, boldTex_);
}

}  // namespace zv::render
