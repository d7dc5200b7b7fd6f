// The script commands beyond the core ones: driving the player's car, the ad network stand-in and the
// control settings. The runner registers them after its own commands and checks.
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
