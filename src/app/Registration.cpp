#include "app/Setup.h"
#include "engine/helpers/Helpers.h"

namespace zv::app {

// One line per layer: where each layer's component classes join the app.
void registerAllClasses(Registry& registry) {
  // The UI classes are the engine's own and registered by the Engine itself.
  registerHelperClasses(registry);
}

// One line per system, in the order they run within each frame step.
void addAllSystems(Engine& engine) {
  (void)engine;
}

}  // namespace zv::app
