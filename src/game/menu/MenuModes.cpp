// Menu: the mode buttons, leaving the app, the social links and the blur.
#include <string>

#include "engine/core/Engine.h"
#include "game/menu/Menu.h"
#include "game/menu/SocialLinks.h"
#include "game/modes/common/Presets.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

void Menu::hideMenuPanels() {
  for (auto* panel : {&money, &menu, &park, &drift, &wheel, &modified}) setShown(*panel, false);
}

// Opens the level panel without loading a scene; the load follows from levelAc once a level is
// picked.
void Menu::Parking() {
  ProgressStore& store = engine().store();
  // Parking stores 0 under this key, while the other four modes store 1.
  store.writeInt(keys::kLevelhangi, 0);
  store.writeInt(keys::kTiklandipark, store.readInt(keys::kTiklandipark) + 1);
  // The gearbox is left as the last mode set it.
  if (carset) {
    carset->setControlMode(ControlMode::SteeringWheel);
    carset->selectPreset(presets::kParking);
  }
  playClick();
  setShown(menu, false);
  setShown(money, false);
  setShown(park, true);
  setBlur(true);
  for (auto* panel : {&drift, &wheel, &modified}) setShown(*panel, false);
}

// Like Parking, this only opens a panel; drlevelAc or one of the free-drift operations begins the
// load.
void Menu::Drifting() {
  engine().store().writeInt(keys::kLevelhangi, 1);
  if (carset) {
    carset->automaticGear = true;
    carset->setControlMode(ControlMode::Buttons);
    carset->selectPreset(presets::kDrift);
  }
  playClick();
  for (auto* panel : {&money, &menu, &park}) setShown(*panel, false);
  setBlur(true);
  setShown(drift, true);
  setShown(wheel, false);
  setShown(modified, false);
  // Puts the panel back on the numbered levels, since drlevelfreemenu may have left the free maps
  // showing from an earlier visit.
  setShown(Driftfrees, false);
  setShown(Driftnumbers, true);
}

// Raceac, policeac and Freac: one routine, told apart by the scene they load.
Routine Menu::modeRoutine(std::string_view scene) {
  // Applied before the pause, so the settings are already in force when the next scene loads.
  if (carset) {
    carset->automaticGear = true;
    carset->setControlMode(ControlMode::Buttons);
    carset->selectPreset(presets::kRacing);
  }
  playClick();
  hideMenuPanels();
  // The routine is suspended here for kLoadPause, one second, while scene is only a view. Its text
  // must outlive the wait, which the string literals passed by the callers do; a view of a
  // temporary string would dangle.
  co_await wait(kLoadPause);
  engine().scenes().load(std::string(scene));
}

// The key is written at once, not after the pause, so it is in the store well before the scene
// loads.
void Menu::Racing() {
  engine().store().writeInt(keys::kLevelhangi, 1);
  startRoutine(modeRoutine("race"));
}

void Menu::Policeing() {
  engine().store().writeInt(keys::kLevelhangi, 1);
  startRoutine(modeRoutine("police"));
}

void Menu::Freeing() {
  engine().store().writeInt(keys::kLevelhangi, 1);
  startRoutine(modeRoutine("free"));
}

// Quits without the pause that the mode buttons have.
void Menu::Exiting() {
  playClick();
  hideMenuPanels();
  engine().app().quit();
}

// The result of the three link operations is dropped; a refused address shows up in the log alone.
void Menu::instagram() {
  openSocialLink(engine(), SocialLink::Instagram);
}

void Menu::web() {
  openSocialLink(engine(), SocialLink::Web);
}

void Menu::youtube() {
  openSocialLink(engine(), SocialLink::Youtube);
}

// Parking and Drifting switch the blur on and BackMenu does not switch it off, so a way back from
// their panels has to call this as well.
void Menu::blurkapa() {
  setBlur(false);
}

void Menu::describeModes(ClassBuilder<Menu>& b) {
  b.op("Parking", &Menu::Parking);
  b.op("Drifting", &Menu::Drifting);
  b.op("Racing", &Menu::Racing);
  b.op("Policeing", &Menu::Policeing);
  b.op("Freeing", &Menu::Freeing);
  b.op("Exiting", &Menu::Exiting);
  b.op("instagram", &Menu::instagram);
  b.op("web", &Menu::web);
  b.op("youtube", &Menu::youtube);
  b.op("blurkapa", &Menu::blurkapa);
  // The car package's settings as the mode buttons left them (they live in the package, not here).
  b.readOnly("controlMode",
             [](const Menu& m) { return m.carset ? static_cast<int>(m.carset->controlMode) : -1; });
  b.readOnly("behaviourPreset", [](const Menu& m) { return m.carset ? m.carset->selectedPreset() : -1; });
  // Reads false without settings too, so it cannot tell a manual gearbox from missing settings;
  // the two values above use −1 for that.
  b.readOnly("automaticGear", [](const Menu& m) { return m.carset && m.carset->automaticGear; });
}

}  // namespace zv::game
