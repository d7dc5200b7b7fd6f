// The parking hint in a level: a car put partly into the slot is told what is off, in the slot's own
// terms, and a level whose slot is reversed into says so at its start.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"
#include "game/menu/HubFixture.h"
#include "game/modes/parking/ParkLevelBuilder.h"

namespace zv::game {
namespace {

test::Hub parkLevel(int level) {
  test::Hub hub([&](ProgressStore& s) {
    s.writeInt("bcars", 1);
    s.writeInt("prklevels", level);
  });
  hub.engine->scenes().load("park");
  hub.frames(5 * 60);  // loaded, counted down
  return hub;
}

std::string text(World& w, const char* path) {
  GameObject* o = w.findPath(path);
  auto* t = o ? o->getComponent<Text>() : nullptr;
  return t ? t->text : "(none)";
}

TEST(ParkHint, ACarPartlyInIsToldWhatIsOff) {
  test::Hub hub = parkLevel(1);  // a bay driven into nose first, its closed end at the slot's +z
  World& w = hub.engine->world();
  GameObject* slot = w.find("Slot");
  GameObject* car = w.find("Player(Drift)");
  ASSERT_TRUE(slot && car);
  struct Case {
    float right, ahead, turn;  // m along the slot's right and forward, degrees clockwise
    const char* want;
  } cases[] = {
      {0.9f, 0, 0, "OFF-CENTRE TO THE RIGHT - MOVE LEFT"},
      {-0.9f, 0, 0, "OFF-CENTRE TO THE LEFT - MOVE RIGHT"},
      {0, 1.2f, 0, "TOO FAR IN"},
      {0, -1.2f, 0, "NOT FAR ENOUGH IN"},
      {0.35f, -0.5f, 20, "AT AN ANGLE - STRAIGHTEN UP"},
  };
  for (const auto& c : cases) {
    const Vec3 at = slot->position() + slot->right() * c.right + slot->forward() * c.ahead;
    hub.engine->teleport(*car, at + Vec3{0, 0.3f, 0}, slot->rotation() * Quat::yaw(c.turn));
    hub.frames(20);
    EXPECT_TRUE(w.findPath("HudCanvas/Hints/ready")->activeSelf()) << c.want << ": partly in";
    EXPECT_EQ(text(w, "HudCanvas/Hints/ready/Text"), c.want);
  }
  EXPECT_NE(text(w, "LevelTip/Label"), ParkLevelBuilder::kReverseTip) << "level 1 is driven into";
}

TEST(ParkHint, AReversedLevelSaysSoAtItsStart) {
  test::Hub hub = parkLevel(3);
  EXPECT_EQ(text(hub.engine->world(), "LevelTip/Label"), ParkLevelBuilder::kReverseTip);
}

}  // namespace
}  // namespace zv::game
