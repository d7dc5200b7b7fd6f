/*
 * Ties the component classes of the hub to the names the registry files them under, each equal to
 * its C++ class name.
 */
#include "game/menu/MenuClasses.h"

#include "game/menu/LockShake.h"
#include "game/menu/Menu.h"
#include "game/menu/OptionsScreen.h"
#include "game/menu/TabHighlight.h"

namespace zv::game {

void registerMenuClasses(Registry& registry) {
  registry.add<Menu>("Menu");
  registry.add<LockShake>("LockShake");
  registry.add<TabHighlight>("TabHighlight");
  registry.add<OptionsScreen>("OptionsScreen");
}

}  // namespace zv::game
