#pragma once
// An SDL window with an OpenGL 3.3 core context, or a hidden one on SDL's offscreen driver (EGL,
// no display needed) for screenshots and benchmarks.
#include <SDL2/SDL.h>

#include <string>

namespace zv::app {

// True when a display can be reached: an X or Wayland display is named, or SDL was told which
// video driver to use.
bool displayAvailable();

class GlContext {
 public:
  GlContext() = default;
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // Opens a window of w × h pixels (resizable) or, when `offscreen`, a hidden surface on the
  // offscreen driver. Returns an empty string or what failed.
  std::string open(bool offscreen, int width, int height, const char* title);
  SDL_Window* window() const { return window_; }
  bool offscreen() const { return offscreen_; }
  // Drawable size in pixels (differs from the window size on high-density screens).
  void drawableSize(int& w, int& h) const;
  // Asks for vsync; true if the driver gave it.
  bool setVsync(bool on);

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool offscreen_ = false;
  bool initialised_ = false;
};

}  // namespace zv::app
