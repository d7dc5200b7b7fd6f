/*
 * Shows a lock over an unusable button and answers taps on it with a sound and a fading sideways
 * swing. Each update refreshes the lock's visibility, lets a new tap restart the countdown in
 * shakeLeft_, and derives the offset from the time left.
 */
#include "game/menu/LockShake.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

void LockShake::describe(ClassBuilder<LockShake>& b) {
  b.field("lock", &LockShake::lock);
  b.field("distance", &LockShake::distance).min(0);
  // The limit stays above zero because update divides by seconds.
  b.field("seconds", &LockShake::seconds).min(0.01);
  b.field("swingsPerSecond", &LockShake::swingsPerSecond).min(0);
  b.field("shakes", &LockShake::shakes);
}

// A finger that came down on this button while it is locked, and on nothing drawn over it.
bool LockShake::tappedWhileLocked() {
  auto* button = object().getComponent<Button>();
  if (!button || button->usable) return false;
  for (const Touch& t : engine().input().touches())
    if (t.phase == TouchPhase::Began && engine().ui().buttonAt(world(), t.position) == button) return true;
  return false;
}

void LockShake::update() {
  auto* button = object().getComponent<Button>();
  GameObject* l = lock.get();
  auto* place = l ? l->getComponent<UiRect>() : nullptr;
  if (place && !restKnown_) {
    // Taken once, before any offset is applied; read later, x could include part of a swing and
    // the lock would drift.
    restX_ = place->x;
    restKnown_ = true;
  }
  if (l) l->setActive(button && !button->usable);
  if (tappedWhileLocked()) {
    ++shakes;
    shakeLeft_ = seconds;
    if (auto* sound = object().getComponent<AudioSource>()) sound->play();
  }
  if (!place) return;
  float dx = 0;
  if (shakeLeft_ > 0) {
    shakeLeft_ = std::max(0.0f, shakeLeft_ - static_cast<float>(engine().time().unscaledDelta));
    const float into = seconds - shakeLeft_;
    // The swing fades linearly: with the defaults and 0.2 s left, its reach is 14 * 0.5 = 7
    // pixels.
    dx = distance * (shakeLeft_ / seconds) * std::sin(into * swingsPerSecond * 2 * kPi);
  }
  place->x = restX_ + dx;
}

}  // namespace zv::game
