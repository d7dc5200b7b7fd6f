/*
 * Enters the race mode's component classes in the registry, one call per class, each under a text
 * name. It holds no state; a class such as LapUp lists its own fields in describe().
 */
#include "game/modes/race/RaceClasses.h"

#include "engine/core/Registry.h"
#include "game/modes/race/Buttonsrace.h"
#include "game/modes/race/LapUp.h"
#include "game/modes/race/Paraverrace.h"
#include "game/modes/race/RaceCircuit.h"
#include "game/modes/race/RaceFinish.h"
#include "game/modes/race/RacePilot.h"
#include "game/modes/race/RacePoint.h"
#include "game/modes/race/RacePositions.h"
#include "game/modes/race/RaceResults.h"
#include "game/modes/race/RaceTime.h"
#include "game/modes/race/RacerSettings.h"
#include "game/modes/race/StartCountRace.h"
#include "game/modes/race/waypoint.h"

namespace zv::game {

// A new race component needs its header included above and a line here. Each string repeats its
// class name exactly, lower-case waypoint included, so renaming a class leaves its string
// unchanged.
void registerRaceClasses(Registry& registry) {
  registry.add<RacePoint>("RacePoint");
  registry.add<LapUp>("LapUp");
  registry.add<RaceTime>("RaceTime");
  registry.add<RaceResults>("RaceResults");
  registry.add<RaceFinish>("RaceFinish");
  registry.add<RacerSettings>("RacerSettings");
  registry.add<waypoint>("waypoint");
  registry.add<waypoint2>("waypoint2");
  registry.add<StartCountRace>("StartCountRace");
  registry.add<Paraverrace>("Paraverrace");
  registry.add<Buttonsrace>("Buttonsrace");
  registry.add<RaceCircuit>("RaceCircuit");
  registry.add<RacePilot>("RacePilot");
  registry.add<RacePositions>("RacePositions");
}

}  // namespace zv::game
