#include "game/tuning/LoadGarage.h"

#include "engine/core/Engine.h"

namespace zv::game {

void LoadGarage::start() {
  engine().scenes().load("Garage");
}

}  // namespace zv::game
