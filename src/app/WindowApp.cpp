#include "app/WindowApp.h"

#include <cstdio>

#include "app/DesktopConfig.h"
#include "app/Setup.h"
#include "app/WindowGame.h"

namespace zv::app {

int runWindow(const Options& options, std::chrono::steady_clock::time_point processStart) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0)
    std::fprintf(stderr, "zorvanti: no game controllers or sensors: %s\n", SDL_GetError());
  std::string configMessage;
  const std::string configPath = desktopConfigPath();
  DesktopConfig config = loadDesktopConfig(configPath, configMessage);
  if (!configMessage.empty()) std::fprintf(stderr, "zorvanti: %s\n", configMessage.c_str());
  if (options.sizeGiven) config.width = options.width, config.height = options.height;

  const Options run = windowOptions(options, config);
  WindowGame game(run, makeEngine(run), config, processStart);
  if (!game.ok()) return game.exitCode();
  while (game.frame()) game.pace();
  if (auto e = saveDesktopConfig(configPath, game.keptPlace()); !e.empty())
    std::fprintf(stderr, "zorvanti: window settings not kept: %s\n", e.c_str());
  if (game.saveTaken()) return kSaveInUse;
  finishStore(game.engine());
  return 0;
}

}  // namespace zv::app
