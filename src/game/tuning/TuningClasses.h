#pragma once
// The tuning classes (car selector, garage loader, ...), for the game's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerTuningClasses(Registry& registry);
}
