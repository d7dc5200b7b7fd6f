#include "game/menu/MenuClasses.h"

#include "game/menu/Menu.h"

namespace zv::game {

void registerMenuClasses(Registry& registry) {
  registry.add<Menu>("Menu");
}

}  // namespace zv::game
