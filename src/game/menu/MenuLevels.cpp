// Menu: the parking and drift level grids, kept in step with the progress store, and the level
// buttons that load the play scenes.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/menu/Menu.h"

namespace zv::game {

namespace {

// Makes buttons 0 to count − 1 usable. Buttons past the count keep what the scene gave them: the grid
// never locks a button again.
void unlockUpTo(const std::vector<Ref<Button>>& buttons, int count) {
  size_t n = std::min(buttons.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i)
    if (buttons[i]) buttons[i]->usable = true;
}

}  // namespace

void Menu::levelSistemi() {
  const ProgressStore& store = engine().store();
  unlockUpTo(drLevels, store.readInt(keys::kDrOpenLevel));
  unlockUpTo(ParkLevels, store.readInt(keys::kOpenLevel));
  int perfect = std::max(store.readInt(keys::kPerfectLevel), 0);
  size_t marks = std::min(ParkPerfects.size(), static_cast<size_t>(perfect));
  for (size_t i = 0; i < marks; ++i) setShown(ParkPerfects[i], true);
}

// level1 … level18, drlevel1 … drlevel18, drlevelfree1 and drlevelfree2: one routine. The button
// itself is the only guard (it is usable once its level is unlocked); the level number is written
// only after the pause, as the play scene reads it when it starts.
Routine Menu::loadAfterPause(std::string_view scene, std::string_view key, int level) {
  playClick();
  hideMenuPanels();
  co_await wait(kLoadPause);
  if (!key.empty()) engine().store().writeInt(key, level);
  engine().scenes().load(std::string(scene));
}

void Menu::levelAc(int level) {
  startRoutine(loadAfterPause("park", keys::kPrklevels, level));
}

void Menu::drlevelAc(int level) {
  startRoutine(loadAfterPause("drift", keys::kDrlevels, level));
}

// The free-drift maps are scenes of their own and record nothing.
void Menu::drlevelfreeac1() {
  startRoutine(loadAfterPause("driftfree1", {}, 0));
}

void Menu::drlevelfreeac2() {
  startRoutine(loadAfterPause("driftfree2", {}, 0));
}

void Menu::drlevelfreemenu() {
  playClick();
  setShown(Driftfrees, true);
  setShown(Driftnumbers, false);
}

void Menu::describeLevels(ClassBuilder<Menu>& b) {
  b.field("ParkLevels", &Menu::ParkLevels);
  b.field("drLevels", &Menu::drLevels);
  b.field("ParkPerfects", &Menu::ParkPerfects);
  b.field("Driftnumbers", &Menu::Driftnumbers);
  b.field("Driftfrees", &Menu::Driftfrees);
  for (int n = 1; n <= keys::kParkLevelCount; ++n)
    b.op("level" + std::to_string(n) + "ac", [n](Menu& m) { m.levelAc(n); });
  for (int n = 1; n <= keys::kDriftLevelCount; ++n) {
    std::string number = std::to_string(n);
    b.fieldAt("drpoint" + number,
              [n](Menu& m) -> Ref<Text>& { return m.drpoint[static_cast<size_t>(n - 1)]; });
    b.op("drlevel" + number + "ac", [n](Menu& m) { m.drlevelAc(n); });
  }
  b.op("drlevelfreeac1", &Menu::drlevelfreeac1);
  b.op("drlevelfreeac2", &Menu::drlevelfreeac2);
  b.op("drlevelfreemenu", &Menu::drlevelfreemenu);
}

}  // namespace zv::game
