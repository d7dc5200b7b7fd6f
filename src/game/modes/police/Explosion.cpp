/*
 * Plays a timed effect each time it is enabled: onEnable restarts the clock and moves to the
 * player's car, and update derives scale and height from that clock.
 */
#include "game/modes/police/Explosion.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

void Explosion::onEnable() {
  clock_ = 0;
  if (GameObject* car = playerCar(world())) object().setPosition(car->position());
  if (fire) fire->setActive(true);
}

void Explosion::update() {
  clock_ += engine().time().dt();
  const float k = std::min(clock_ / duration, 1.0f);
  if (fire) {
    // Half way through, k is 0.5 and the scale 3.25.
    const float s = 1 + 4.5f * k;
    fire->setLocalScale({s, s * 0.8f, s});
    if (k >= 1 && fire->activeSelf()) fire->setActive(false);
  }
  if (smoke) {
    // The smoke starts small inside the fireball and rises and spreads above the wreck.
    const float s = 0.3f + 2.2f * std::min(clock_ / 3, 1.0f);
    smoke->setLocalScale({s, s, s});
    // Climbs from 2 to 8 in 4 s, then stays.
    smoke->setLocalPosition({0, 2 + 1.5f * std::min(clock_, 4.0f), 0});
  }
}

}  // namespace zv::game
