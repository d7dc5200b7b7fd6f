#pragma once
// The in-game helpers (countdowns, gates, ...), for the game's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerIngameClasses(Registry& registry);
}
