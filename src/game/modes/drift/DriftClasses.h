#pragma once
// The drift mode's classes and its companions (target arrow, map icon, computer-car helpers), for the
// game's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerDriftClasses(Registry& registry);
}
