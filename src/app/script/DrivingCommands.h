#pragma once
// Script commands of the car package:
//   drive throttle=F brake=F steer=F handbrake=F   hold driver inputs on the player's car (omitted ones
//                                                  keep their value; `drive release` lets go)
//   drift on|off|auto                              hold the player car's drifting flag, or leave it to
//                                                  the tyres
// The player's car is the car of the active object tagged "Player" (the car or one of its colliders).
#include "app/script/ScriptRunner.h"

namespace zv::app {
void registerDrivingCommands(ScriptRunner& runner);
}  // namespace zv::app
