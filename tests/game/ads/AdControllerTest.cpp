// The one ad controller: made by the start screen's loader, it outlives every scene load, and a
// second visit to the start screen makes no other.
#include <gtest/gtest.h>

#include "game/ads/reklamkontrol.h"
#include "game/menu/HubFixture.h"

namespace zv::game {
namespace {

TEST(AdController, OneLivesAcrossSceneLoads) {
  test::Hub hub;
  auto controllers = hub.engine->world().findObjectsOfType<reklamkontrol>();
  ASSERT_EQ(controllers.size(), 1u);
  reklamkontrol* first = controllers.front();
  EXPECT_EQ(first->object().name(), "Reklam");
  EXPECT_EQ(hub.engine->app().targetFrameRate, 60);
  for (const char* scene : {"race", "MainMenu", "MainMenu", "free"}) {
    ASSERT_TRUE(hub.engine->scenes().load(scene)) << scene;
    hub.frames(3);
    controllers = hub.engine->world().findObjectsOfType<reklamkontrol>();
    ASSERT_EQ(controllers.size(), 1u) << "after " << scene;
    EXPECT_EQ(controllers.front(), first) << "after " << scene;
  }
}

}  // namespace
}  // namespace zv::game
