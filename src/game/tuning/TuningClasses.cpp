#include "game/tuning/TuningClasses.h"

#include "game/tuning/CarSelect.h"
#include "game/tuning/LoadGarage.h"

namespace zv::game {

void registerTuningClasses(Registry& registry) {
  registry.add<CarSelect>("CarSelect");
  registry.add<LoadGarage>("LoadGarage");
}

}  // namespace zv::game
