/*
 * Adds BodyPaint to the registry under its own class name.
 */
#include "game/garage/GarageClasses.h"

#include "engine/core/Registry.h"
#include "game/garage/BodyPaint.h"

namespace zv::game {

void registerGarageClasses(Registry& registry) {
  registry.add<BodyPaint>("BodyPaint");
}

}  // namespace zv::game
