// The garage start sets every shop button and lock image from its bought-flag: usable and unlocked
// only for a flag of exactly 1. The table checks the scene's wiring as much as the code.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/menu/HubFixture.h"
#include "game/menu/Menu.h"

namespace zv::game {
namespace {

// Both lists are held as pointers to Menu members, so one loop can check the five shop rows on
// whatever Menu instance the hub builds.
struct Family {
  const char* name;
  std::vector<Ref<Button>> Menu::*buttons;
  std::vector<Ref<GameObject>> Menu::*locks;
  size_t count;
};

// The counts are the sizes the loaded scene must supply: a button or lock missing from the scene's
// lists fails the size checks before the flags are looked at.
const Family kFamilies[] = {
    {"carsbtn", &Menu::carsbtn, &Menu::Lock_carsbtn, 2}, {"Wheelbt", &Menu::Wheelbt, &Menu::Lock_wheelbt, 10},
    {"spbtn", &Menu::spbtn, &Menu::Lock_spbtn, 10},      {"kustbtn", &Menu::kustbtn, &Menu::Lock_kustbtn, 10},
    {"tustbtn", &Menu::tustbtn, &Menu::Lock_tustbtn, 7},
};

struct LockCase {
  const char* what;
  std::vector<std::pair<const char*, int>> flags;  // progress keys written before the start
  // Items not named here are expected to be locked, so a flag that unlocks the wrong item fails as
  // well.
  std::set<std::string> unlocked;                  // "family[i]"
  int selectedCar;                                 // "bcars" after the start
};

class ShopLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(ShopLocks, FollowTheBoughtFlags) {
  const LockCase& c = GetParam();
  SCOPED_TRACE(c.what);
  test::Hub hub([&](ProgressStore& store) {
    for (auto& [key, value] : c.flags) store.writeInt(key, value);
  });
  Menu& menu = hub.the<Menu>();
  EXPECT_EQ(hub.engine->store().readInt("bcars"), c.selectedCar);
  for (const Family& f : kFamilies) {
    const auto& buttons = menu.*f.buttons;
    const auto& locks = menu.*f.locks;
    // The sizes are asserted, not just expected, because the loop below indexes both lists up to
    // the count and would read past a shorter one.
    ASSERT_EQ(buttons.size(), f.count) << f.name;
    ASSERT_EQ(locks.size(), f.count) << f.name;
    for (size_t i = 0; i < f.count; ++i) {
      // Indexes start at 0 while the keys count from 1: "bwheel7" set to 1 unlocks Wheelbt[6].
      // "bwheel2" at 2 and "bkust1" at -1 must leave Wheelbt[1] and kustbtn[0] locked.
      std::string item = std::string(f.name) + "[" + std::to_string(i) + "]";
      bool bought = c.unlocked.count(item) > 0;
      // Stops on an empty reference, which the next two lines would dereference.
      ASSERT_TRUE(buttons[i] && locks[i]) << item;
      EXPECT_EQ(buttons[i]->usable, bought) << item;
      EXPECT_EQ(locks[i]->activeSelf(), !bought) << item;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShopLocks,
    ::testing::Values(LockCase{"fresh install: car 1 selected, everything else locked", {}, {}, 1},
                      LockCase{"only a flag of exactly 1 unlocks; the selected car is kept",
                               {{"bcars", 2},
                                {"bcarsbta2", 1},
                                {"bwheel7", 1},
                                {"bwheel2", 2},
                                {"bspt3", 1},
                                {"bkust10", 1},
                                {"bkust1", -1},
                                {"btust1", 1}},
                               {"carsbtn[1]", "Wheelbt[6]", "spbtn[2]", "kustbtn[9]", "tustbtn[0]"},
                               2}));

}  // namespace
}  // namespace zv::game
