#pragma once
// The advertising classes, for the game's registration.
namespace zv {
class Registry;
}

namespace zv::game {
void registerAdsClasses(Registry& registry);
}
