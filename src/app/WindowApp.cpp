#include "app/WindowApp.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "app/DesktopConfig.h"
#include "app/FocusPause.h"
#include "app/GlContext.h"
#include "app/InputMapping.h"
#include "app/SdlAudioDevice.h"
#include "app/Setup.h"
#include "engine/core/UserDirs.h"
#include "render/PngWriter.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace zv::app {

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Opens every accelerometer SDL knows of; the tilt then comes from it.
void openAccelerometers() {
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
}

// The window's place on the desktop, as the player left it: restored at start, followed while the
// game runs (only while windowed, so leaving full screen goes back to the same window), kept at exit.
class WindowPlace {
 public:
  WindowPlace(SDL_Window* window, const DesktopConfig& config) : window_(window), kept_(config) {
    if (config.x != DesktopConfig::kCentred && config.y != DesktopConfig::kCentred)
      SDL_SetWindowPosition(window_, config.x, config.y);
    if (config.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  void toggleFullscreen() {
    remember();
    kept_.fullscreen = !kept_.fullscreen;
    SDL_SetWindowFullscreen(window_, kept_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  const DesktopConfig& kept() {
    remember();
    return kept_;
  }

 private:
  void remember() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
    SDL_GetWindowSize(window_, &kept_.width, &kept_.height);
    SDL_GetWindowPosition(window_, &kept_.x, &kept_.y);
  }
  SDL_Window* window_;
  DesktopConfig kept_;
};

// Waits out the rest of a frame period: sleep most of it, then yield to the exact moment, since
// a sleep may overshoot by a millisecond or more.
void waitUntil(Clock::time_point t) {
  auto now = Clock::now();
  if (t - now > std::chrono::milliseconds(2))
    std::this_thread::sleep_for(t - now - std::chrono::milliseconds(1));
  while (Clock::now() < t) std::this_thread::yield();
}

}  // namespace

int runWindow(const Options& options, Clock::time_point processStart) {
  // Where the time to the first frame goes, for its log line (ms from the start).
  struct {
    double engine = 0, context = 0, scene = 0, renderer = 0;
  } startup;
  auto since = [&] { return seconds(Clock::now() - processStart) * 1000; };
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
    std::fprintf(stderr, "zorvanti: no game controllers or sensors: %s\n", SDL_GetError());
  std::string configMessage;
  const std::string configPath = desktopConfigPath();
  DesktopConfig config = loadDesktopConfig(configPath, configMessage);
  if (!configMessage.empty()) std::fprintf(stderr, "zorvanti: %s\n", configMessage.c_str());
  if (options.sizeGiven) config.width = options.width, config.height = options.height;

  // A player's window opens links in the browser (headless runs only record them), unless --set says
  // otherwise.
  Options windowOptions = options;
  bool urlSet = false, languageSet = false;
  for (auto& [name, value] : windowOptions.settings) {
    urlSet = urlSet || name == "url.open";
    languageSet = languageSet || name == "language";
  }
  if (!urlSet) windowOptions.settings.emplace_back("url.open", "true");
  // The player's own choice of language, kept in the desktop file, comes before the assets' default.
  if (!languageSet && !config.language.empty())
    windowOptions.settings.emplace_back("language", config.language);
  auto engine = makeEngine(windowOptions);
  // A player's terminal stays quiet; the lines go to a small file for bug reports.
  engine->log().setEcho(options.verbose);
  if (auto e = engine->log().openFile(defaultLogPath()); !e.empty())
    std::fprintf(stderr, "zorvanti: no log file: %s\n", e.c_str());
  // Made before the window, so that its fonts are baked while the window and its context open.
  auto renderer = std::make_unique<render::Renderer>(engine->log(), engine->assetsDir());
  startup.engine = since();

  GlContext context;
  // The renderer's OpenGL objects go before the context does.
  struct ReleaseFirst {
    std::unique_ptr<render::Renderer>& renderer;
    ~ReleaseFirst() { renderer.reset(); }
  } releaseRenderer{renderer};
  if (auto e = context.open(false, config.width, config.height, "Zorvanti"); !e.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n", e.c_str());
    return kNoWindow;
  }
  startup.context = since();
  WindowPlace place(context.window(), config);
  bool vsync = context.setVsync(true);
  openAccelerometers();

  SdlAudioOpener audio;
  if (!startFirstScene(*engine, options)) {
    std::fprintf(stderr, "zorvanti: the first scene could not be loaded: %s\n",
                 engine->scenes().lastError().c_str());
    if (!options.scene.empty() && engine->scenes().indexOf(options.scene) < 0) return 2;
  }
  startup.scene = since();
  if (auto e = renderer->init(); !e.empty()) {
    std::fprintf(stderr, "zorvanti: renderer: %s\n", e.c_str());
    return 1;
  }
  startup.renderer = since();

  InputMapper mapper;
  for (auto& [code, key] : config.keys) mapper.bindKey(code, key);
  FocusPause focusPause;
  int winW = config.width, winH = config.height;
  SDL_GetWindowSize(context.window(), &winW, &winH);
  mapper.setWindowSize(winW, winH);

  auto last = Clock::now();
  auto deadline = last;
  double fpsSmoothed = 0, frameMsSmoothed = 0, physicsMsSmoothed = 0;
  bool running = true;
  bool screenAwake = false;
  long frame = 0;
  while (running) {
    auto frameStart = Clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          focusPause.focusLost(*engine);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          focusPause.focusGained(*engine);
      }
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GetWindowSize(context.window(), &winW, &winH);
        mapper.setWindowSize(winW, winH);
      }
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F3)
        renderer->setOverlay(!renderer->overlay());
      if (e.type == SDL_KEYDOWN && !e.key.repeat &&
          (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
           (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        place.toggleFullscreen();
        continue;  // Alt+Enter is not the game's Enter
      }
      if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)
        engine->input().eraseEvent();
      mapper.handle(e, engine->input());
    }
    mapper.endOfEvents(engine->input());

    double dt = seconds(frameStart - last);
    last = frameStart;
    audio.attach(*engine);
    engine->frame(frame == 0 ? 1.0 / 60.0 : dt);
    if (engine->app().quitRequested) running = false;
    // Typing goes to a text field only while one has the focus (SDL starts with text input on).
    bool wantText = engine->ui().focusedField() != nullptr;
    if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
      if (wantText)
        SDL_StartTextInput();
      else
        SDL_StopTextInput();
    }
    // The game asks once for the screen to stay awake; the desktop's screen saver follows the flag.
    if (engine->app().keepScreenAwake != screenAwake) {
      screenAwake = engine->app().keepScreenAwake;
      if (screenAwake)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }

    // Smoothed over about half a second, so the overlay can be read.
    double k = frame == 0 ? 1.0 : 0.05;
    if (dt > 0) fpsSmoothed += (1.0 / dt - fpsSmoothed) * k;
    frameMsSmoothed += (dt * 1000 - frameMsSmoothed) * k;
    physicsMsSmoothed += (engine->time().fixedStepRealSeconds * 1000 - physicsMsSmoothed) * k;
    renderer->setTimings({fpsSmoothed, frameMsSmoothed, physicsMsSmoothed});

    int dw = 0, dh = 0;
    context.drawableSize(dw, dh);
    renderer->render(*engine, dw, dh, 0);
    bool lastFrame = !running || (options.frames > 0 && frame + 1 >= options.frames);
    if (lastFrame && !options.screenshot.empty()) {
      // The window's own last frame, read back before it is shown.
      std::vector<uint8_t> pixels;
      render::readPixels(0, dw, dh, pixels);
      if (auto err = render::writePng(options.screenshot, dw, dh, pixels); !err.empty())
        std::fprintf(stderr, "zorvanti: screenshot: %s\n", err.c_str());
    }
    SDL_GL_SwapWindow(context.window());
    if (frame == 0) {
      char line[200];
      std::snprintf(
          line, sizeof(line),
          "first frame drawn %.0f ms after start (engine by %.0f, window and OpenGL context by %.0f, "
          "first scene by %.0f, renderer by %.0f)",
          since(), startup.engine, startup.context, startup.scene, startup.renderer);
      engine->log().write("app", line);
    }
    ++frame;
    if (options.frames > 0 && frame >= options.frames) running = false;

    // Pacing: vsync does it when the display runs at the target rate; otherwise sleep to the
    // next frame's start. The engine's fixed step keeps game time exact either way.
    int target = engine->app().targetFrameRate > 0 ? engine->app().targetFrameRate : 60;
    SDL_DisplayMode mode{};
    int refresh = SDL_GetWindowDisplayMode(context.window(), &mode) == 0 ? mode.refresh_rate : 0;
    bool vsyncPaces = vsync && refresh > 0 && std::abs(refresh - target) <= 1;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    deadline += period;
    auto now = Clock::now();
    if (now > deadline + period) deadline = now;  // fell behind: don't race to catch up
    if (!vsyncPaces) waitUntil(deadline);
  }
  if (auto e = saveDesktopConfig(configPath, place.kept()); !e.empty())
    std::fprintf(stderr, "zorvanti: window settings not kept: %s\n", e.c_str());
  return 0;
}

}  // namespace zv::app
