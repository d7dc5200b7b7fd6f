#pragma once
// Script commands of the window front end's layer: `controls wheel|buttons|tilt` sets the global
// control mode (which on-screen driving controls show); `spawn PREFAB [X Y Z [YAW]]` puts a prefab
// into the running scene (screenshot set-ups), keeping the prefab's own pitch and roll.
#include "app/script/ScriptRunner.h"

namespace zv::app {
void registerControlCommands(ScriptRunner& runner);
}  // namespace zv::app
