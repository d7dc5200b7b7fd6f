/*
 * Declares the race mode's class registration, with Registry only forward-declared.
 */
#pragma once

namespace zv {
class Registry;
}

namespace zv::game {

void registerRaceClasses(Registry& registry);

}  // namespace zv::game
