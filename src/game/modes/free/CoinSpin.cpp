/*
 * Wraps the yaw at 360 degrees and applies it after a quarter turn that stands the cylinder on
 * edge.
 */
#include "game/modes/free/CoinSpin.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace zv::game {

void CoinSpin::update() {
  angle_ = std::fmod(angle_ + speed * static_cast<float>(engine().time().dt()), 360.0f);
  object().setLocalRotation(Quat::yaw(angle_) * Quat::axisAngle({0, 0, 1}, kPi * 0.5f));
}

}  // namespace zv::game
