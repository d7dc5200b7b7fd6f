#pragma once
// The game in a window, one frame at a time: events in, one engine frame with the real frame time,
// one drawn frame. The desktop's loop paces it to the target frame rate; a browser page calls it
// from its frame callback, which the browser paces.
#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/DesktopConfig.h"
#include "app/FocusPause.h"
#include "app/GlContext.h"
#include "app/InputMapping.h"
#include "app/Options.h"
#include "app/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "render/Renderer.h"

namespace zv::app {

class WindowGame {
 public:
  using Clock = std::chrono::steady_clock;
  // `options` are the window's (see windowOptions) and `engine` is made by makeEngine with them. Opens
  // the window, the sound output and the first scene; ok() says whether the game can run, else
  // exitCode() why not.
  WindowGame(const Options& options, std::unique_ptr<Engine> engine, const DesktopConfig& config,
             Clock::time_point processStart);
  ~WindowGame();
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  bool ok() const { return exitCode_ < 0; }
  // How long a game on a save another game plays keeps its window up to say so.
  static constexpr long kTakenNoticeFrames = 240;  // 4 s at 60 frames/s
  // True when another game plays on this save: the window only says so, and the game ends with kSaveInUse.
  bool saveTaken() const { return saveTaken_; }
  int exitCode() const { return exitCode_ < 0 ? 0 : exitCode_; }

  // One frame. False once the game is to stop (quit, window closed, --frames reached).
  bool frame();
  // Sleeps out the rest of the frame period unless vsync paces at the target rate (desktop only).
  void pace();

  Engine& engine() { return *engine_; }
  InputMapper& input() { return mapper_; }
  SDL_Window* window() const { return context_.window(); }
  // The window's place and size as the player left it, for the desktop file.
  const DesktopConfig& keptPlace();

 private:
  void handleEvents();
  void followEngineRequests();
  void draw();

  const Options options_;
  Clock::time_point processStart_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<render::Renderer> renderer_;
  GlContext context_;
  DesktopConfig kept_;
  std::unique_ptr<SdlAudioOpener> audio_;
  InputMapper mapper_;
  FocusPause focusPause_;
  int exitCode_ = -1;
  bool saveTaken_ = false;
  bool vsync_ = false;
  bool running_ = true;
  bool screenAwake_ = false;
  long frame_ = 0;
  Clock::time_point last_{}, deadline_{};
  double fpsSmoothed_ = 0, frameMsSmoothed_ = 0, physicsMsSmoothed_ = 0;
  struct {
    double engine = 0, context = 0, scene = 0, renderer = 0;
  } startup_;  // where the time to the first frame went (ms from the start), for its log line
};

// The options a player's window runs with: links open in the browser (headless runs only record
// them) and the desktop file's language, unless --set says otherwise; the seed from the clock unless
// --seed gives one (see runSeed). The window logs the seed it runs with.
Options windowOptions(const Options& options, const DesktopConfig& config);

}  // namespace zv::app
