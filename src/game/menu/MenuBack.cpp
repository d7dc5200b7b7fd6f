// Menu: the way back to the main menu (also the way back from the level panels). The garage's own
// panels, its re-apply of saved tuning and the showroom car join here as the garage grows.
#include "engine/core/Engine.h"
#include "game/menu/Menu.h"

namespace zv::game {

void Menu::BackMenu() {
  setShown(carsa, false);
  setShown(buycanvas, false);
  setShown(notbuycanvas, false);
  playClick();
  for (auto* view : {&tunecam, &wheelcam, &spoilercam, &ktustcam, &platecam, &egzozcam})
    setShown(*view, false);
  setShown(maincam, true);
  setShown(menu, true);
  setShown(money, true);
  for (auto* panel : {&park, &drift, &wheel, &modified}) setShown(*panel, false);
  // The blur is the back button's own business (blurkapa), not this operation's.
}

void Menu::describeBack(ClassBuilder<Menu>& b) {
  b.field("maincam", &Menu::maincam);
  b.field("tunecam", &Menu::tunecam);
  b.field("wheelcam", &Menu::wheelcam);
  b.field("spoilercam", &Menu::spoilercam);
  b.field("ktustcam", &Menu::ktustcam);
  b.field("platecam", &Menu::platecam);
  b.field("egzozcam", &Menu::egzozcam);
  b.op("BackMenu", &Menu::BackMenu);
}

}  // namespace zv::game
