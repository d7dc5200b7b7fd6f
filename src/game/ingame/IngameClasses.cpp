/*
 * Adds the in-game components to the registry, each under a text name spelled exactly like its C++
 * class. ObjeTakip has no header of its own, since it is declared beside OrbitCam.
 */
#include "game/ingame/IngameClasses.h"

#include "game/ingame/ControlModeMark.h"
#include "game/ingame/ControlsHint.h"
#include "game/ingame/EngineSound.h"
#include "game/ingame/GameStart.h"
#include "game/ingame/MiniMap.h"
#include "game/ingame/OrbitCam.h"
#include "game/ingame/StartCount.h"
#include "game/ingame/pause.h"

namespace zv::game {

void registerIngameClasses(Registry& registry) {
  registry.add<StartCount>("StartCount");
  registry.add<GameStart>("GameStart");
  registry.add<pause>("pause");
  registry.add<ControlModeMark>("ControlModeMark");
  registry.add<OrbitCam>("OrbitCam");
  registry.add<ObjeTakip>("ObjeTakip");
  registry.add<EngineSound>("EngineSound");
  registry.add<ControlsHint>("ControlsHint");
  registry.add<MiniMap>("MiniMap");
}

}  // namespace zv::game
