/*
 * Passes the float on to numberText, so both give identical text.
 */
#include "game/modes/drift/DriftMath.h"

#include "game/progress/NumberText.h"

namespace zv::game {

std::string shortestText(float v) {
  return numberText(v);
}

}  // namespace zv::game
