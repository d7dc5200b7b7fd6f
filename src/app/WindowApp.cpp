#include "app/WindowApp.h"

#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/GlContext.h"
#include "app/InputMapping.h"
#include "app/SdlAudioDevice.h"
#include "app/Setup.h"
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
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
    std::fprintf(stderr, "zorvanti: no game controllers or sensors: %s\n", SDL_GetError());
  GlContext context;
  if (auto e = context.open(false, options.width, options.height, "Zorvanti"); !e.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n", e.c_str());
    return kNoWindow;
  }
  bool vsync = context.setVsync(true);
  openAccelerometers();

  // A player's window opens links in the browser (headless runs only record them), unless --set says
  // otherwise.
  Options windowOptions = options;
  bool urlSet = false;
  for (auto& [name, value] : windowOptions.settings) urlSet = urlSet || name == "url.open";
  if (!urlSet) windowOptions.settings.emplace_back("url.open", "true");
  auto engine = makeEngine(windowOptions);
  attachSdlAudio(*engine);
  if (!startFirstScene(*engine, options)) {
    std::fprintf(stderr, "zorvanti: the first scene could not be loaded: %s\n",
                 engine->scenes().lastError().c_str());
    if (!options.scene.empty() && engine->scenes().indexOf(options.scene) < 0) return 2;
  }
  render::Renderer renderer(engine->log(), engine->assetsDir());
  if (auto e = renderer.init(); !e.empty()) {
    std::fprintf(stderr, "zorvanti: renderer: %s\n", e.c_str());
    return 1;
  }

  InputMapper mapper;
  int winW = options.width, winH = options.height;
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
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GetWindowSize(context.window(), &winW, &winH);
        mapper.setWindowSize(winW, winH);
      }
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_F3)
        renderer.setOverlay(!renderer.overlay());
      mapper.handle(e, engine->input());
    }
    mapper.endOfEvents(engine->input());

    double dt = seconds(frameStart - last);
    last = frameStart;
    engine->frame(frame == 0 ? 1.0 / 60.0 : dt);
    if (engine->app().quitRequested) running = false;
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
    renderer.setTimings({fpsSmoothed, frameMsSmoothed, physicsMsSmoothed});

    int dw = 0, dh = 0;
    context.drawableSize(dw, dh);
    renderer.render(*engine, dw, dh, 0);
    bool last = !running || (options.frames > 0 && frame + 1 >= options.frames);
    if (last && !options.screenshot.empty()) {
      // The window's own last frame, read back before it is shown.
      std::vector<uint8_t> pixels;
      render::readPixels(0, dw, dh, pixels);
      if (auto e = render::writePng(options.screenshot, dw, dh, pixels); !e.empty())
        std::fprintf(stderr, "zorvanti: screenshot: %s\n", e.c_str());
    }
    SDL_GL_SwapWindow(context.window());
    if (frame == 0) {
      char line[96];
      std::snprintf(line, sizeof(line), "first frame drawn %.0f ms after start",
                    seconds(Clock::now() - processStart) * 1000);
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
  return 0;
}

}  // namespace zv::app
