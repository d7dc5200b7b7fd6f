#pragma once
// The renderer of the window front end: the scene as its drawing camera sees it, the full-screen
// blur when a blur effect is on, the UI on top, and the developer overlay (F3). Needs a current
// OpenGL 3.3 context whose entry points are loaded (gl::load).
#include <memory>
#include <string>
#include <vector>

#include "render/Batch2D.h"
#include "render/FontSet.h"
#include "render/GpuResources.h"
#include "render/RenderTarget.h"
#include "render/SceneRenderer.h"
#include "render/Shader.h"
#include "render/UiRenderer.h"

namespace zv {
class Engine;
}

namespace zv::render {

// What the developer overlay shows; the front end measures it.
struct FrameTimings {
  double fps = 0;
  double frameMs = 0;    // real time of the whole last frame
  double physicsMs = 0;  // real time spent in its fixed steps
};

class Renderer {
 public:
  Renderer(Log& log, std::string assetsDir, std::string fontDir = "/usr/share/fonts/truetype/dejavu");
  ~Renderer();
  // Compiles the shaders and makes the shadow map; an empty string or what failed.
  std::string init();

  // Draws the engine's scene and UI into framebuffer `target` (0: the window) of w × h pixels,
  // letter-boxed to the reference screen's shape.
  void render(Engine& engine, int width, int height, GLuint target = 0);

  void setOverlay(bool on) { overlay_ = on; }
  void setFarDetail(bool on) {
    if (scene_) scene_->setFarDetail(on);
  }
  bool overlay() const { return overlay_; }
  // One line across the top of the window, above the game (a problem the player must hear of: a settings
  // file moved aside, a link that opened nothing); empty: none.
  void setNotice(std::string text);
  void setTimings(const FrameTimings& t) { timings_ = t; }
  // Draw calls of the last frame (scene, shadows, UI and overlay).
  int drawCalls() const { return drawCalls_; }
  // Scene triangles of the last frame: the camera's passes, and the shadow map's.
  long triangles() const { return scene_ ? scene_->triangles() : 0; }
  long shadowTriangles() const { return scene_ ? scene_->shadowTriangles() : 0; }
  TextureCache& textures() { return textures_; }
  FontSet& fonts() { return fonts_; }

 private:
  // The settings' generation the quality was last read at.
  unsigned qualityRead_ = 0;
  bool qualityKnown_ = false;
  // Once for each scene, in the frame it arrives: bakes the letters of its texts, shown or not yet.
  // True in that frame.
  bool prepareScene(Engine& engine);
  // The driver compiles a variant of a shader for each state (blending, depth writes, kind of
  // texture, framebuffer format) the first time it meets it: 30-170 ms each with its disk cache
  // cold, 2-5 ms warm. The first time a framebuffer is drawn into, the draws of every state a frame
  // may need there (the blurred scene's too) are queued, with nothing to draw; a few run after each
  // frame from the second on, the rest all at once in the frame a scene arrives in.
  struct WarmStep {
    enum Kind { kScene, kBlur, kUi } kind;
    GLuint fbo;
    int step;
  };
  void queueWarmUp(GLuint target, int sceneWidth, int sceneHeight);
  void warmUp(bool all);
  bool blurWanted(Engine& engine, float& radius) const;
  void blur(float radiusPx);
  void drawOverlay(int width, int height);
  // A dark strip at the top left (or in the middle) with `line` in `colour`, as wide as the text or the
  // window.
  void drawStrip(const std::string& line, int width, int height, const float (&colour)[4],
                 bool centred = false);

  Log& log_;
  MeshCache meshes_;
  TextureCache textures_;
  FontSet fonts_;
  std::unique_ptr<Batch2D> batch_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  Shader uiShader_, blurShader_, copyShader_;
  RenderTarget sceneTarget_, blurA_, blurB_;
  GLuint emptyVao_ = 0;
  bool overlay_ = false;
  std::string notice_;
  FrameTimings timings_;
  int drawCalls_ = 0;
  std::string preparedScene_;
  long frames_ = 0;
  std::vector<GLuint> warmed_;  // framebuffers queued for warming up
  std::vector<WarmStep> warmQueue_;
  size_t warmNext_ = 0;
  // One texture of each kind the frame samples (wrapped or clamped, with mipmaps or without), and
  // none: the driver compiles a shader variant for each.
  std::vector<GpuTexture> textureKinds_;
  std::vector<GLuint> textureKindIds_;
};

}  // namespace zv::render
