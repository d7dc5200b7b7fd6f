/*
 * Draws the engine's current state once into an offscreen framebuffer and writes it as a PNG,
 * ending at the first step that fails with that step's message.
 */
#include "app/Screenshot.h"

#include <vector>

#include "app/GlContext.h"
#include "render/PngWriter.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace zv::app {

std::string saveScreenshot(Engine& engine, const std::string& path, int width, int height) {
  GlContext context;
  // The 64x64 here does not limit the picture, whose size comes from the render target.
  if (auto e = context.open(true, 64, 64, "zorvanti"); !e.empty()) return "no offscreen OpenGL: " + e;
  // Declared outside the block so that it outlives the renderer and target, which are destroyed
  // while the context still exists.
  std::string error;
  {
    render::Renderer renderer(engine.log(), engine.assetsDir());
    if (auto e = renderer.init(); !e.empty()) return "renderer: " + e;
    render::RenderTarget target;
    if (!target.ensure(width, height, true)) return "offscreen framebuffer of that size refused";
    renderer.render(engine, width, height, target.fbo());
    std::vector<uint8_t> pixels;
    render::readPixels(target.fbo(), width, height, pixels);
    error = render::writePng(path, width, height, pixels);
  }
  return error;
}

}  // namespace zv::app
