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

void upload(Font& f, GLuint t) {
  if (!f.takeDirty()) return;
  gl::BindTexture(GL_TEXTURE_2D, t);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, f.atlasWidth(), f.atlasHeight(), GL_RED, GL_UNSIGNED_BYTE,
                    f.atlas().data());
}
}  // namespace

FontSet::FontSet(Log& log, const std::string& dir) {
  std::string error;
  if (!regular_.load(dir + "/DejaVuSans.ttf", error)) log.write("render", error);
  error.clear();
  if (!bold_.load(dir + "/DejaVuSans-Bold.ttf", error)) log.write("render", error);
  regularTex_ = makeAtlas(regular_);
  boldTex_ = makeAtlas(bold_);
}

FontSet::~FontSet() {
  gl::DeleteTextures(1, &regularTex_);
  gl::DeleteTextures(1, &boldTex_);
}

void FontSet::sync() {
  upload(regular_, regularTex_);
  upload(bold_, boldTex_);
}

}  // namespace zv::render
