// Script commands that belong to later layers; each layer replaces its stand-in here.
#include "app/script/AdCommands.h"
#include "app/script/ControlCommands.h"
#include "app/script/DrivingCommands.h"
#include "app/script/ScriptRunner.h"
#include "app/script/SettingCommands.h"

namespace zv::app {

void registerLayerCommands(ScriptRunner& runner) {
  registerDrivingCommands(runner);
  registerAdCommands(runner);
  registerControlCommands(runner);
  registerSettingCommands(runner);
}

}  // namespace zv::app
