#pragma once
// An offscreen framebuffer: colour (a texture, so it can be sampled) and depth.
#include <cstdint>
#include <vector>

#include "render/Gl.h"

namespace zv::render {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget() { release(); }
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)makes the target at this size if it differs; false if the driver refuses it.
  bool ensure(int width, int height, bool depth);
  void release();
  GLuint fbo() const { return fbo_; }
  GLuint texture() const { return color_; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int w_ = 0, h_ = 0;
  bool hasDepth_ = false;
};

// Reads the pixels of framebuffer `fbo` as RGBA, top row first (OpenGL keeps the bottom row first).
void readPixels(GLuint fbo, int width, int height, std::vector<uint8_t>& rgba);

}  // namespace zv::render
