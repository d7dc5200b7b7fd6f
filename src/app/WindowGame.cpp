#include "app/WindowGame.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/Setup.h"
#include "app/WindowApp.h"
#include "engine/core/UserDirs.h"
#include "engine/net/ImageDecode.h"
#include "render/PngWriter.h"
#include "render/RenderTarget.h"
#include "sdk/UrlService.h"

namespace zv::app {

namespace {

double seconds(WindowGame::Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Opens every accelerometer SDL knows of; the tilt then comes from it.
void openAccelerometers() {
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
}

// Waits out the rest of a frame period: sleep most of it, then yield to the exact moment, since
// a sleep may overshoot by a millisecond or more.
void waitUntil(WindowGame::Clock::time_point t) {
  auto now = WindowGame::Clock::now();
  if (t - now > std::chrono::milliseconds(2))
    std::this_thread::sleep_for(t - now - std::chrono::milliseconds(1));
  while (WindowGame::Clock::now() < t) std::this_thread::yield();
}

// The game's icon on the window (task bars, alt-tab), from the assets; a missing or broken one leaves the
// desktop's default and a log line.
void setWindowIcon(SDL_Window* window, const std::string& assets, Log& log) {
  const std::string path = assets + "/icon.png";
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  TextureData icon;
  std::string error = in ? "" : "cannot read the file";
  constexpr int kMaxIconSide = 1024;  // pixels
  if (error.empty())
    decodeImage(bytes.data(), bytes.size(), icon, error, kMaxIconSide * kMaxIconSide, kMaxIconSide);
  if (!error.empty()) {
    log.write("app", "no window icon: " + path + ": " + error);
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

// The player's OPTIONS choices from the kept file, over what the engine started with.
void takeOptions(const DesktopConfig& config, PlayerOptions& o) {
  o.fullscreen = config.fullscreen;
  o.windowWidth = config.width;
  o.windowHeight = config.height;
  if (!config.language.empty()) o.language = config.language;
  if (config.hasOptions) {
    o.master = config.master, o.music = config.music, o.effects = config.effects, o.muted = config.muted;
    o.frameCap = config.frameCap, o.vsync = config.vsync;
  }
}

}  // namespace

Options windowOptions(const Options& options, const DesktopConfig& config) {
  Options out = options;
  bool urlSet = false, languageSet = false;
  for (auto& [name, value] : out.settings) {
    urlSet = urlSet || name == "url.open";
    languageSet = languageSet || name == "language";
  }
  if (!urlSet) out.settings.emplace_back("url.open", "true");
  // The player's own choice of language, kept in the desktop file, comes before the assets' default.
  if (!languageSet && !config.language.empty()) out.settings.emplace_back("language", config.language);
  out.seed =
      runSeed(options, static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return out;
}

WindowGame::WindowGame(const Options& options, std::unique_ptr<Engine> engine, const DesktopConfig& config,
                       Clock::time_point processStart)
    : options_(options), processStart_(processStart), engine_(std::move(engine)), kept_(config) {
  auto since = [&] { return seconds(Clock::now() - processStart_) * 1000; };
  // A player's terminal stays quiet; the lines go to a small file for bug reports.
  engine_->log().setEcho(options.verbose);
  if (const std::string logPath = defaultLogPath(); logPath.empty())
    std::fprintf(stderr, "zorvanti: no log file: %s\n", kNoHomeFolder);
  else if (auto e = engine_->log().openFile(logPath); !e.empty())
    std::fprintf(stderr, "zorvanti: no log file: %s\n", e.c_str());
  // The first line of a session says what ran: a bug report's log answers it without asking.
  engine_->log().write("app", std::string("zorvanti ") + ZORVANTI_VERSION +
                                  ", options: " + (options.given.empty() ? "(none)" : options.given));
  takeOptions(config, engine_->app().options);
  optionsApplied_ = engine_->app().options.revision;
  // With the seed in the log, a run seen in a bug report can be played again with --seed.
  engine_->log().write("seed", std::to_string(options.seed));
  // Made before the window, so that its fonts are baked while the window and its context open.
  renderer_ = std::make_unique<render::Renderer>(engine_->log(), engine_->assetsDir());
  startup_.engine = since();

  if (auto e = context_.open(false, config.width, config.height, "Zorvanti"); !e.empty()) {
    std::fprintf(stderr, "zorvanti: %s\n", e.c_str());
    exitCode_ = kNoWindow;
    return;
  }
  startup_.context = since();
  // The window's place on the desktop, as the player left it.
  if (config.x != DesktopConfig::kCentred && config.y != DesktopConfig::kCentred) {
    placement_.emplace(ScreenPoint{config.x, config.y});
    SDL_SetWindowPosition(window(), config.x, config.y);
  }
  if (config.fullscreen) SDL_SetWindowFullscreen(window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  setWindowIcon(window(), engine_->assetsDir(), engine_->log());
  vsync_ = context_.setVsync(engine_->app().options.vsync);
  openAccelerometers();

  audio_ = std::make_unique<SdlAudioOpener>();
  // A game on a save another game plays says so on the window as well, for a few seconds, and goes.
  saveTaken_ = saveTakenByAnother(*engine_, options);
  if (!startFirstScene(*engine_, options)) {
    std::fprintf(stderr, "zorvanti: the first scene could not be loaded: %s\n",
                 engine_->scenes().lastError().c_str());
    if (!options.scene.empty() && engine_->scenes().indexOf(options.scene) < 0) {
      exitCode_ = 2;
      return;
    }
  }
  startup_.scene = since();
  if (auto e = renderer_->init(); !e.empty()) {
    std::fprintf(stderr, "zorvanti: renderer: %s\n", e.c_str());
    exitCode_ = 1;
    return;
  }
  startup_.renderer = since();

  for (auto& [code, key] : config.keys) mapper_.bindKey(code, key);
  int winW = config.width, winH = config.height;
  SDL_GetWindowSize(window(), &winW, &winH);
  mapper_.setWindowSize(winW, winH);
  last_ = deadline_ = Clock::now();
}

WindowGame::~WindowGame() {
  // The renderer's OpenGL objects go before the context does.
  renderer_.reset();
}

const DesktopConfig& WindowGame::keptPlace() {
  // Only while windowed, so leaving full screen goes back to the same window.
  if (window() && !(SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    SDL_GetWindowSize(window(), &kept_.width, &kept_.height);
    // Not yet where it was asked to be: the place asked for is the player's.
    if (!placement_ || placement_->done()) SDL_GetWindowPosition(window(), &kept_.x, &kept_.y);
  }
  return kept_;
}

DesktopConfig WindowGame::keptConfig() {
  DesktopConfig c = keptPlace();
  const PlayerOptions& o = engine_->app().options;
  c.hasOptions = true;
  c.master = o.master, c.music = o.music, c.effects = o.effects, c.muted = o.muted;
  c.frameCap = o.frameCap, c.vsync = o.vsync;
  if (o.language == "en" || o.language == "tr" || o.language == "auto") c.language = o.language;
  return c;
}

void WindowGame::notify(const std::string& text) {
  constexpr double kNoticeSeconds = 12;
  renderer_->setNotice(text);
  noticeUntil_ = Clock::now() +
                 std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kNoticeSeconds));
}

void WindowGame::setFullscreen(bool on) {
  if (on == kept_.fullscreen) return;
  keptPlace();
  kept_.fullscreen = on;
  SDL_SetWindowFullscreen(window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowGame::settlePlace() {
  if (!placement_ || placement_->done() || (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP))
    return;
  ScreenPoint landed;
  SDL_GetWindowPosition(window(), &landed.x, &landed.y);
  int top = 0, left = 0, bottom = 0, right = 0;
  bool frameKnown = SDL_GetWindowBordersSize(window(), &top, &left, &bottom, &right) == 0 &&
                    (top | left | bottom | right) != 0;
  if (auto ask = placement_->afterFrame(landed, frameKnown)) SDL_SetWindowPosition(window(), ask->x, ask->y);
}

void WindowGame::handleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) running_ = false;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        focusPause_.focusLost(*engine_);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        focusPause_.focusGained(*engine_);
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      int winW = 0, winH = 0;
      SDL_GetWindowSize(window(), &winW, &winH);
      mapper_.setWindowSize(winW, winH);
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
         (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
      setFullscreen(!kept_.fullscreen);
      engine_->app().options.fullscreen = kept_.fullscreen;
      continue;  // Alt+Enter is not the game's Enter
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)
      engine_->input().eraseEvent();
    // A portrait window shows only how to turn it (the renderer's): nothing unseen may be pressed.
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window(), &winW, &winH);
    if (winH > winW) continue;
    mapper_.handle(e, engine_->input());
  }
  mapper_.endOfEvents(engine_->input());
}

void WindowGame::followEngineRequests() {
  if (engine_->app().quitRequested) running_ = false;
  // Typing goes to a text field only while one has the focus (SDL starts with text input on).
  bool wantText = engine_->ui().focusedField() != nullptr;
  if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wantText)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  // The game asks once for the screen to stay awake; on a desktop the screen saver stays away only
  // while the player drives in a focused window, not in menus, pauses or behind other windows.
  const bool awake =
      engine_->app().keepScreenAwake && engine_->app().drivingThisFrame && !focusPause_.holding();
  engine_->app().drivingThisFrame = false;
  if (awake != screenAwake_) {
    screenAwake_ = awake;
    if (screenAwake_)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
  // F3, or the key a player bound to it, shows the frame timings.
  if (engine_->input().keyDown(Key::F3)) renderer_->setOverlay(!renderer_->overlay());
  applyOptions();
  if (auto* urls = engine_->system<UrlService>())
    for (const std::string& url : urls->takeUnopened())
      notify(engine_->strings().shown("Nothing on this computer could open the link") + ": " + url);
  if (noticeUntil_ != Clock::time_point{} && Clock::now() > noticeUntil_) {
    renderer_->setNotice({});
    noticeUntil_ = {};
  }
}

// A choice on the OPTIONS screen: the window and the frame rate follow at once, and it is kept.
void WindowGame::applyOptions() {
  const PlayerOptions& o = engine_->app().options;
  if (o.revision == optionsApplied_) return;
  optionsApplied_ = o.revision;
  setFullscreen(o.fullscreen);
  if (kept_.fullscreen)
    kept_.width = o.windowWidth, kept_.height = o.windowHeight;  // for when the window comes back
  else
    SDL_SetWindowSize(window(), o.windowWidth, o.windowHeight);
  vsync_ = context_.setVsync(o.vsync);
  if (!configPath_.empty())
    if (auto why = saveDesktopConfig(configPath_, keptConfig()); !why.empty())
      engine_->log().write("config", "not kept: " + why);
}

void WindowGame::draw() {
  int dw = 0, dh = 0;
  context_.drawableSize(dw, dh);
  renderer_->render(*engine_, dw, dh, 0);
  bool lastFrame = !running_ || (options_.frames > 0 && frame_ + 1 >= options_.frames);
  if (lastFrame && !options_.screenshot.empty()) {
    // The window's own last frame, read back before it is shown.
    std::vector<uint8_t> pixels;
    render::readPixels(0, dw, dh, pixels);
    if (auto err = render::writePng(options_.screenshot, dw, dh, pixels); !err.empty())
      std::fprintf(stderr, "zorvanti: screenshot: %s\n", err.c_str());
  }
  SDL_GL_SwapWindow(window());
}

bool WindowGame::frame() {
  if (!running_) return false;
  auto frameStart = Clock::now();
  handleEvents();
  settlePlace();
  double dt = seconds(frameStart - last_);
  last_ = frameStart;
  audio_->attach(*engine_);
  engine_->frame(frame_ == 0 ? 1.0 / 60.0 : dt);
  followEngineRequests();

  // Smoothed over about half a second, so the overlay can be read.
  double k = frame_ == 0 ? 1.0 : 0.05;
  if (dt > 0) fpsSmoothed_ += (1.0 / dt - fpsSmoothed_) * k;
  frameMsSmoothed_ += (dt * 1000 - frameMsSmoothed_) * k;
  physicsMsSmoothed_ += (engine_->time().fixedStepRealSeconds * 1000 - physicsMsSmoothed_) * k;
  renderer_->setTimings({fpsSmoothed_, frameMsSmoothed_, physicsMsSmoothed_});
  draw();
  if (frame_ == 0) {
    char line[200];
    std::snprintf(line, sizeof(line),
                  "first frame drawn %.0f ms after start (engine by %.0f, window and OpenGL context by %.0f, "
                  "first scene by %.0f, renderer by %.0f)",
                  seconds(Clock::now() - processStart_) * 1000, startup_.engine, startup_.context,
                  startup_.scene, startup_.renderer);
    engine_->log().write("app", line);
  }
  ++frame_;
  if (options_.frames > 0 && frame_ >= options_.frames) running_ = false;
  if (saveTaken_ && frame_ >= kTakenNoticeFrames) running_ = false;
  return running_;
}

void WindowGame::pace() {
  // Vsync does it when the display runs at the target rate; otherwise sleep to the next frame's
  // start. The engine's fixed step keeps game time exact either way.
  // The player's cap from the OPTIONS screen (0: none, vsync alone paces), else the game's own.
  const int cap = engine_->app().options.frameCap;
  if (cap == 0) return;
  int target = cap > 0 ? cap : engine_->app().targetFrameRate > 0 ? engine_->app().targetFrameRate : 60;
  SDL_DisplayMode mode{};
  int refresh = SDL_GetWindowDisplayMode(window(), &mode) == 0 ? mode.refresh_rate : 0;
  bool vsyncPaces = vsync_ && refresh > 0 && std::abs(refresh - target) <= 1;
  auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
  deadline_ += period;
  auto now = Clock::now();
  if (now > deadline_ + period) deadline_ = now;  // fell behind: don't race to catch up
  if (!vsyncPaces) waitUntil(deadline_);
}

}  // namespace zv::app
