/*
 * Reads the level once at start, so Next2 counts from that value even if the key changes later.
 */
#include "game/modes/drift/Buttonsdrift.h"

#include "engine/core/Engine.h"

namespace zv::game {

void Buttonsdrift::start() {
  ResultButtons::start();
  aciklevel = engine().store().readInt(levelKey());
}

}  // namespace zv::game
