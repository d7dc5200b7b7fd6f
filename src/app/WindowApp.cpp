/*
 * Runs one window session: prepares SDL, merges the kept window settings with the command line,
 * builds the game and drives its frames until it ends. The same DesktopConfig is loaded at the
 * start, handed to WindowGame and written back from it after the loop.
 */
#include "app/WindowApp.h"

#include <cstdio>

#include "app/DesktopConfig.h"
#include "app/Setup.h"
#include "app/WindowGame.h"
#include "engine/core/UserDirs.h"

namespace zv::app {

int runWindow(const Options& options, std::chrono::steady_clock::time_point processStart) {
  // Otherwise SDL would also send each finger as a mouse, and InputMapper would see one touch
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  // SDL keeps the screen saver off for any window of its own; the game turns it off while driving only.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A failure here is only reported; the run goes on.
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
    std::fprintf(stderr, "zorvanti: no game controllers or sensors: %s\n", SDL_GetError());
  std::string configMessage;
  const std::string configPath = desktopConfigPath();
  DesktopConfig config = configPath.empty() ? DesktopConfig{} : loadDesktopConfig(configPath, configMessage);
  if (configPath.empty()) configMessage = std::string("settings not kept: ") + kNoHomeFolder;
  if (!configMessage.empty()) std::fprintf(stderr, "zorvanti: %s\n", configMessage.c_str());
  // Laid over the kept settings before the game takes them, so the command line wins.
  if (options.sizeGiven) config.width = options.width, config.height = options.height;
  if (options.fullscreen) config.fullscreen = true;

  // Called once, because it draws the seed: the engine and the log line must get the same one.
  const Options run = windowOptions(options, config);
  WindowGame game(run, makeEngine(run), config, processStart);
  // Said again here because the log exists only once the engine does.
  if (!configMessage.empty()) game.engine().log().write("config", configMessage);
  if (!game.ok()) return game.exitCode();
  // A settings file the player may have edited by hand and broken is said on the screen too.
  if (config.movedAside)
    game.notify(game.engine().strings().shown(
        "Your settings file could not be read: it is kept as config.json.broken and the defaults are used"));
  else if (config.leaveFile)
    game.notify(game.engine().strings().shown(
        "Your settings file could not be read: the defaults are used and the file is left as it is"));
  game.keepIn(configPath);
  while (game.frame()) game.pace();
  if (configPath.empty()) return 0;
  // The game is still alive here, so keptConfig can ask the window for its last size and place.
  if (auto e = saveDesktopConfig(configPath, game.keptConfig()); !e.empty())
    std::fprintf(stderr, "zorvanti: window settings not kept: %s\n", e.c_str());
  // Comes before finishStore, which is not run on a save that another game holds.
  if (game.saveTaken()) return kSaveInUse;
  finishStore(game.engine());
  return 0;
}

}  // namespace zv::app
