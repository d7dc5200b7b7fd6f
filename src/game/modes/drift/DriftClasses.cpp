/*
 * Hands the drift mode's component classes, and the companions it uses from the in-game folder, to
 * the registry in one call, each under a text name.
 */
#include "game/modes/drift/DriftClasses.h"

#include "engine/core/Registry.h"
#include "game/ingame/AISound.h"
#include "game/ingame/AiCarTani.h"
#include "game/ingame/hedefalma.h"
#include "game/ingame/hedefsecmanager.h"
#include "game/ingame/mapcamico.h"
#include "game/modes/drift/Buttonsdrift.h"
#include "game/modes/drift/CarDrifting.h"
#include "game/modes/drift/DriftChallenge.h"
#include "game/modes/drift/DriftCourse.h"
#include "game/modes/drift/DriftManager.h"
#include "game/modes/drift/DriftMapView.h"
#include "game/modes/drift/DriftPilot.h"
#include "game/modes/drift/DriftPoint.h"
#include "game/modes/drift/DriftTrack.h"
#include "game/modes/drift/Paraverdrift.h"
#include "game/modes/drift/drlevelsec.h"
#include "game/modes/drift/fredrift.h"
#include "game/modes/drift/perfectcolor.h"
#include "game/modes/drift/zonepoint.h"

namespace zv::game {

// A new drift component needs its header included above, since the template call needs the type,
// and a line here.
void registerDriftClasses(Registry& registry) {
  // Each text name repeats the C++ class name exactly, odd spellings included. Renaming a class
  // does not change its string, so the two have to be kept in step by hand.
  registry.add<DriftManager>("DriftManager");
  registry.add<drlevelsec>("drlevelsec");
  registry.add<DriftPoint>("DriftPoint");
  registry.add<DriftTrack>("DriftTrack");
  registry.add<zonepoint>("zonepoint");
  registry.add<perfectcolor>("perfectcolor");
  registry.add<Paraverdrift>("Paraverdrift");
  registry.add<Buttonsdrift>("Buttonsdrift");
  registry.add<fredrift>("fredrift");
  registry.add<CarDrifting>("CarDrifting");
  registry.add<DriftChallenge>("DriftChallenge");
  registry.add<DriftCourse>("DriftCourse");
  registry.add<DriftMapView>("DriftMapView");
  registry.add<DriftPilot>("DriftPilot");
  // From here on the classes come from game/ingame rather than the drift folder.
  registry.add<hedefsecmanager>("hedefsecmanager");
  registry.add<hedefalma>("hedefalma");
  registry.add<mapcamico>("mapcamico");
  registry.add<AiCarTani>("AiCarTani");
  registry.add<AISound>("AISound");
}

}  // namespace zv::game
