/*
 * Runs one clock over two intervals: red is lit in the first, blue in the second.
 */
#include "game/modes/police/LightBar.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace zv::game {

void LightBar::update() {
  clock_ = std::fmod(clock_ + engine().time().dt(), 2 * interval);
  const bool redOn = clock_ < interval;
  if (red && red->activeSelf() != redOn) red->setActive(redOn);
  if (blue && blue->activeSelf() == redOn) blue->setActive(!redOn);
}

}  // namespace zv::game
