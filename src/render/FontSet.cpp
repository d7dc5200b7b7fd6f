#include "render/FontSet.h"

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

// Letters any screen of the game may show. A hundred of them cost the first frame 37 ms when they
// were baked as text asked for them.
constexpr std::u32string_view kLikelyLetters =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    U"ÇĞİÖŞÜçğıöşü×";

void loadAndBake(Font& font, const std::string& path, std::string& error) {
  font.load(path, error);
  for (char32_t cp : kLikelyLetters) font.glyph(cp);
}
}  // namespace

FontSet::FontSet(Log& log, const std::string& dir)
    : log_(log),
      regularBaker_([this, path = dir + "/DejaVuSans.ttf"] { loadAndBake(regular_, path, regularError_); }),
      boldBaker_([this, path = dir + "/DejaVuSans-Bold.ttf"] { loadAndBake(bold_, path, boldError_); }) {}

FontSet::~FontSet() {
  waitForFaces();
  if (regularTex_) gl::DeleteTextures(1, &regularTex_);
  if (boldTex_) gl::DeleteTextures(1, &boldTex_);
}

void FontSet::waitForFaces() {
  if (regularBaker_.joinable()) regularBaker_.join();
  if (boldBaker_.joinable()) boldBaker_.join();
}

void FontSet::init() {
  if (regularTex_) return;
  waitForFaces();
  for (const std::string* error : {&regularError_, &boldError_})
    if (!error->empty()) log_.write("render", *error);
  regularTex_ = makeAtlas(regular_);
  boldTex_ = makeAtlas(bold_);
  int first = 0, last = 0;  // both atlases are on the GPU as they are now
  regular_.takeDirty(first, last);
  bold_.takeDirty(first, last);
}

void FontSet::prepare(std::string_view text) {
  forEachCodepoint(text, [&](uint32_t cp) {
    regular_.glyph(cp);
    bold_.glyph(cp);
  });
}

void FontSet::sync() {
  upload(regular_, regularTex_);
  upload(bold_, boldTex_);
}

}  // namespace zv::render
