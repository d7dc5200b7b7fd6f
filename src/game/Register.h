#pragma once
// Every component class of the game, for the app's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerGameClasses(Registry& registry);
}
