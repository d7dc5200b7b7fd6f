#pragma once
// The garage's own classes (the paint control), for the game's registration. The garage's screens,
// shop and fitting are operations of Menu.
namespace zv {
class Registry;
}

namespace zv::game {
void registerGarageClasses(Registry& registry);
}
