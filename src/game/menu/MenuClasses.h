#pragma once
// The hub's classes, for the game's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerMenuClasses(Registry& registry);
}
