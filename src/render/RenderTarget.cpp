/*
 * Builds and frees a framebuffer with a colour texture and an optional depth buffer, and copies
 * framebuffer pixels back to memory. ensure keeps the existing objects while size and depth choice
 * stay the same; otherwise it drops them through release and makes new ones, so a texture name
 * fetched earlier goes stale. These calls need a current OpenGL context.
 */
#include "render/RenderTarget.h"

#include <algorithm>
#include <cstring>

namespace zv::render {

bool RenderTarget::ensure(int w, int h, bool depth) {
  if (fbo_ && w == w_ && h == h_ && depth == hasDepth_) return true;
  release();
  w_ = w, h_ = h, hasDepth_ = depth;
  gl::GenTextures(1, &color_);
  gl::BindTexture(GL_TEXTURE_2D, color_);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::GenFramebuffers(1, &fbo_);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (depth) {
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  bool ok = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Making a target leaves framebuffer 0 bound, while the early return changes no binding, so
  // callers bind what they need afterwards.
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

void RenderTarget::release() {
  if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
  if (color_) gl::DeleteTextures(1, &color_);
  if (depth_) gl::DeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second release do nothing and force the next ensure to build.
  fbo_ = color_ = depth_ = 0;
  w_ = h_ = 0;
}

void readPixels(GLuint fbo, int w, int h, std::vector<uint8_t>& rgba) {
  rgba.resize(static_cast<size_t>(w) * h * 4);
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in: with h = 5, rows 0 and 4, then 1 and 3; row 2 stays.
  for (int y = 0; y < h / 2; ++y) {
    uint8_t* a = &rgba[y * row];
    uint8_t* b = &rgba[(h - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // Nothing is see-through in a screenshot.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace zv::render
