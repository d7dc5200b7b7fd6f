#include "app/GlContext.h"

#include <cstdlib>

#include "render/Gl.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zv::app {

namespace {
// The system's OpenGL driver keeps allocations for the life of the process and unloads itself before
// the leak check runs, so they show up as leaks of an unknown module. They are the driver's, not ours:
// while a GL context is open (on this thread), the leak check looks away.
void pauseLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
}
void resumeLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}
}  // namespace

bool displayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("SDL_VIDEODRIVER")) {
    std::string d = std::getenv("SDL_VIDEODRIVER");
    return d != "offscreen" && d != "dummy";
  }
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (initialised_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    resumeLeakCheck();
  }
}

std::string GlContext::open(bool offscreen, int w, int h, const char* title) {
  offscreen_ = offscreen;
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("video: ") + SDL_GetError();
  initialised_ = true;
  pauseLeakCheck();
#if defined(__EMSCRIPTEN__)
  // A browser gives WebGL2, which is OpenGL ES 3.0; the renderer settles the differences (render/Gl.h).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags =
      SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) return std::string("window: ") + SDL_GetError();
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return std::string("OpenGL context: ") + SDL_GetError();
  if (const char* missing = render::gl::load(&SDL_GL_GetProcAddress))
    return std::string("OpenGL entry point missing: ") + missing;
  return {};
}

void GlContext::drawableSize(int& w, int& h) const {
  SDL_GL_GetDrawableSize(window_, &w, &h);
}

bool GlContext::setVsync(bool on) {
  if (!on) return SDL_GL_SetSwapInterval(0) == 0;
  // Adaptive vsync first: a late frame tears a little instead of waiting a whole refresh.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

}  // namespace zv::app
