#include "game/ingame/IngameClasses.h"

#include "game/ingame/ControlModeMark.h"
#include "game/ingame/ControlsHint.h"
#include "game/ingame/GameStart.h"
#include "game/ingame/StartCount.h"
#include "game/ingame/pause.h"

namespace zv::game {

void registerIngameClasses(Registry& registry) {
  registry.add<StartCount>("StartCount");
  registry.add<GameStart>("GameStart");
  registry.add<pause>("pause");
  registry.add<ControlModeMark>("ControlModeMark");
  registry.add<ControlsHint>("ControlsHint");
}

}  // namespace zv::game
