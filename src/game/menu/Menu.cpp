#include "game/menu/Menu.h"

namespace zv::game {

// Each concern declares its own fields and operations, in its own file.
void Menu::describe(ClassBuilder<Menu>& b) {
  describeStartup(b);
  describeModes(b);
  describeLevels(b);
  describeGarage(b);
  describeShop(b);
  describeFitting(b);
  describeStance(b);
}

}  // namespace zv::game
