// Script commands that belong to later layers; each layer replaces its stand-in here.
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
  runner.addCommand("ads", notYet("ads"));
  runner.addCheck("ad", [](ScriptRunner&, const std::vector<std::string>&, std::string&, std::string& error) {
    error = "ad checks are not available yet";
    return false;
  });
}

}  // namespace zv::app
