/*
 * Switches lists of glow objects on and off, following a light's intensity every frame or once
 * after a timed wait.
 */
#include "engine/helpers/GlowLights.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"

namespace zv {

namespace {

void showAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
  for (auto& o : objects)
    if (o) o->setActive(shown);
}

}  // namespace

void lightac::start() {
  getlight = object().getRef<Light>();
}

void lightac::update() {
  // Without a light, the glow objects keep whatever state they had.
  if (getlight) showAll(LightTex, getlight->intensity >= kOnAt);
}

void lightacsure::start() {
  showAll(LightTex, false);
  startRoutine(lightLater());
}

Routine lightacsure::lightLater() {
  co_await wait(saniye);
  showAll(LightTex, true);
}

}  // namespace zv
