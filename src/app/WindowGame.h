#pragma once
// The game in a window, one frame at a time: events in, one engine frame with the real frame time,
// one drawn frame. The desktop's loop paces it to the target frame rate; a browser page calls it
// from its frame callback, which the browser paces.
#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/DesktopConfig.h"
#include "app/FocusPause.h"
#include "app/GlContext.h"
#include "app/InputMapping.h"
#include "app/Options.h"
#include "app/SdlAudioDevice.h"
#include "app/WindowPlacement.h"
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
  // The desktop file as it is to be kept: the window's place, and the OPTIONS screen's choices.
  DesktopConfig keptConfig();
  // Where a choice on the OPTIONS screen is kept at once (the desktop file); empty: only at exit.
  void keepIn(std::string configPath) { configPath_ = std::move(configPath); }
  // One line across the top of the window for a while: a problem the player must hear of.
  void notify(const std::string& text);

 private:
  void handleEvents();
  void followEngineRequests();
  void applyOptions();
  void draw();
  void setFullscreen(bool on);
  // Until the window is where the desktop file had it: checked once it has settled, and moved again.
  void settlePlace();

  const Options options_;
  Clock::time_point processStart_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<render::Renderer> renderer_;
  GlContext context_;
  DesktopConfig kept_;
  std::optional<WindowPlacement> placement_;
  std::string configPath_;
  int optionsApplied_ = 0;  // the PlayerOptions revision the window and frame rate follow
  Clock::time_point noticeUntil_{};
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
