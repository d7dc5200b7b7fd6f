#pragma once
// A test engine's scene drawn offscreen at 320 × 180, for render tests that compare pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace zv::test {

struct OffscreenView {
  static constexpr int w = 320, h = 180;
  Engine& engine;
  render::Renderer renderer;
  render::RenderTarget target;

  explicit OffscreenView(Engine& e) : engine(e), renderer(e.log(), e.assetsDir()) {}
  // Empty when the renderer and its target are ready, else why not.
  std::string open() {
    if (std::string e = renderer.init(); !e.empty()) return e;
    return target.ensure(w, h, true) ? "" : "no offscreen target";
  }
  void draw() { renderer.render(engine, w, h, target.fbo()); }
  void draw(std::vector<uint8_t>& pixels) {
    draw();
    render::readPixels(target.fbo(), w, h, pixels);
  }
};

}  // namespace zv::test
