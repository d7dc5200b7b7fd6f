/*
 * Adds up frame time and, once the interval is reached, gives the image an opaque random colour.
 */
#include "game/modes/drift/perfectcolor.h"

#include <random>

#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

void perfectcolor::update() {
  timer += engine().time().dt();
  if (timer < kInterval) return;
  std::uniform_real_distribution<float> channel(0.0f, 1.0f);
  auto& rng = engine().random();
  Color c;
  c.r = channel(rng);
  c.g = channel(rng);
  c.b = channel(rng);
  c.a = 1;
  if (auto* image = object().getComponent<Image>()) image->color = c;
  // Zeroed rather than reduced, so any excess is dropped: frames of 0.07 s change the colour every
  // 0.21 s.
  timer = 0;
}

}  // namespace zv::game
