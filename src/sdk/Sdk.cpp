/*
 * Adds the overlay class unless its name is already registered, and builds three engine systems
 * that each get the engine itself.
 */
#include "sdk/Sdk.h"

#include "engine/core/Engine.h"
#include "sdk/AdNetwork.h"
#include "sdk/AdOverlay.h"
#include "sdk/ReviewService.h"
#include "sdk/UrlService.h"

namespace zv {

void registerSdkClasses(Registry& registry) {
  if (!registry.find("AdOverlay")) registry.add<AdOverlay>("AdOverlay");
}

void addSdkSystems(Engine& engine) {
  engine.addSystem<AdNetwork>(engine);
  engine.addSystem<UrlService>(engine);
  engine.addSystem<ReviewService>(engine);
}

}  // namespace zv
