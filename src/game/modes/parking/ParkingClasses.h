#pragma once
// The parking mode's classes, for the game's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerParkingClasses(Registry& registry);
}
