#pragma once
#include "engine/core/Registry.h"

namespace zv::game {

// The police chase, free roam and the city they share.
void registerPoliceFreeClasses(Registry& registry);

}  // namespace zv::game
