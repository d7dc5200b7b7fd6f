// Script commands that belong to later layers; each layer replaces its stand-in here.
#include "app/script/AdCommands.h"
#include "app/script/ControlCommands.h"
#include "app/script/ScriptRunner.h"

namespace zv::app {

void registerLayerCommands(ScriptRunner& runner) {
  auto notYet = [](const char* what) {
    return [what](ScriptRunner&, const std::vector<std::string>&) -> std::string {
      return std::string(what) + " is not available yet";
    };
  };
  runner.addCommand("drive", notYet("drive"));
  runner.addCommand("drift", notYet("drift"));
  registerAdCommands(runner);
  registerControlCommands(runner);
}

}  // namespace zv::app
