/*
 * Enters the paint control and the preset-row highlighter in the registry under their class names.
 */
#include "game/garage/GarageClasses.h"

#include "engine/core/Registry.h"
#include "game/garage/BodyPaint.h"
#include "game/garage/KeyHighlight.h"

namespace zv::game {

void registerGarageClasses(Registry& registry) {
  registry.add<BodyPaint>("BodyPaint");
  registry.add<KeyHighlight>("KeyHighlight");
}

}  // namespace zv::game
