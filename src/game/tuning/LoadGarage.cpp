/*
 * Requests the garage scene by name from the engine's scenes.
 */
#include "game/tuning/LoadGarage.h"

#include "engine/core/Engine.h"
#include "game/SceneNames.h"

namespace zv::game {

void LoadGarage::start() {
  engine().scenes().load(std::string(scenes::kGarage));
}

}  // namespace zv::game
