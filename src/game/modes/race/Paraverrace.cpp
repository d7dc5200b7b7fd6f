/*
 * Adds the finishcode field to what the shared count-up base describes.
 */
#include "game/modes/race/Paraverrace.h"

#include "game/modes/race/RaceFinish.h"

namespace zv::game {

void Paraverrace::describe(ClassBuilder<Paraverrace>& b) {
  describeCount(b);
  b.field("finishcode", &Paraverrace::finishcode);
}

}  // namespace zv::game
