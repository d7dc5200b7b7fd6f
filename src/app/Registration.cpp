#include "app/Setup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/RuntimeTextures.h"
#include "engine/helpers/Helpers.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/VisibilitySystem.h"
#include "engine/scene/SceneFailNotice.h"
#include "engine/store/StoreNotice.h"
#include "game/Register.h"
#include "sdk/Sdk.h"
#include "vehicle/Vehicle.h"
#include "vehicle/VehicleSettings.h"
#include "vehicle/controls/DrivingControls.h"
#include "vehicle/look/CarLamps.h"

namespace zv::app {

// One line per layer: where each layer's component classes join the app.
void registerAllClasses(Registry& registry) {
  // The UI classes are the engine's own and registered by the Engine itself.
  registerHelperClasses(registry);
  registerAudioClasses(registry);
  registerSdkClasses(registry);
  registerPhysicsClasses(registry);
  StoreNotice::registerClasses(registry);
  registerVehicleClasses(registry);
  registerDrivingControlClasses(registry);
  registerCarLookClasses(registry);
  game::registerGameClasses(registry);
}

// One line per system, in the order they run within each frame step.
void addAllSystems(Engine& engine) {
  engine.addSystem<HttpClient>();
  engine.addSystem<RuntimeTextures>();
  addSdkSystems(engine);
  engine.addSystem<PhysicsWorld>(engine);
  engine.addSystem<VisibilitySystem>(engine);
  engine.addSystem<AudioSystem>(engine);
  engine.addSystem<VehicleSettings>(engine);
  engine.addSystem<StoreNotice>(engine);
  engine.addSystem<SceneFailNotice>(engine);
}

}  // namespace zv::app
