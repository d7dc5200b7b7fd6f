// A physics settings file from anywhere: read as the game reads physics.json. A file it takes must give
// layers and substeps the physics world can use; one it refuses must leave the defaults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/physics/LayerMatrix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::Log log;
  log.setEcho(false);
  zv::PhysicsSettings settings;
  settings.substeps = 0;
  const bool ok = zv::parsePhysicsSettings(std::string_view(reinterpret_cast<const char*>(data), size),
                                           "fuzz.json", settings, log);
  if (settings.substeps < 1 || settings.substeps > 20) std::abort();
  if (!ok && settings.substeps != zv::PhysicsSettings{}.substeps) std::abort();
  for (int a = 0; a < zv::kLayerCount; ++a)
    for (int b = 0; b < zv::kLayerCount; ++b)
      if (settings.layers.collide(a, b) != settings.layers.collide(b, a)) std::abort();
  return 0;
}
