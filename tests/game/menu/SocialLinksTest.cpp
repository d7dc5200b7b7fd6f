// The social links open only web addresses; anything else in the settings is refused and logged.
#include <gtest/gtest.h>

#include "game/menu/HubFixture.h"
#include "game/menu/SocialLinks.h"
#include "sdk/UrlService.h"

namespace zv::game {
namespace {

struct LinkCase {
  const char* address;
  bool opens;
};

class SocialLinkAddress : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SocialLinkAddress, OpensOnlyHttpAndHttps) {
  test::Hub hub;
  // Set after the hub is built, so the row passes only if the address is read from the settings
  // when the link is opened.
  hub.engine->settings().set("links.web", GetParam().address);
  auto* urls = hub.engine->system<UrlService>();
  ASSERT_NE(urls, nullptr);
  EXPECT_EQ(openSocialLink(*hub.engine, SocialLink::Web), GetParam().opens);
  // Counts whatever has been opened since the hub was built, so the menu's start must not open a
  // page either.
  EXPECT_EQ(urls->opened().size(), GetParam().opens ? 1u : 0u);
  // Checked both ways: a refusal must leave an error in the log, and a link that opens must leave
  // none.
  EXPECT_EQ(hub.engine->log().seen("error"), !GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, SocialLinkAddress,
                         ::testing::Values(LinkCase{"https://zorvanti.example/", true},
                                           LinkCase{"HTTP://zorvanti.example/news", true},
                                           LinkCase{"market://details?id=com.zorvanti", false},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"file:///etc/passwd", false}, LinkCase{"https://", false},
                                           LinkCase{"", false}));

TEST(SocialLinks, EachSidePanelButtonOpensItsOwnDefaultAddress) {
  test::Hub hub;
  for (auto link : {SocialLink::Instagram, SocialLink::Web, SocialLink::Youtube})
    EXPECT_TRUE(isWebAddress(socialLinkAddress(*hub.engine, link)));
  // The buttons are pressed in the same order as the links listed above, so opened()[0] belongs to
  // Instagram, [1] to Web and [2] to Youtube.
  for (const char* button : {"instagrampara", "WebButton", "youtubepara"})
    hub.engine->world().findAnyByName(button)->getComponent<Button>()->click();
  auto* urls = hub.engine->system<UrlService>();
  // Asserted because the lines below index three entries.
  ASSERT_EQ(urls->opened().size(), 3u);
  EXPECT_EQ(urls->opened()[0], socialLinkAddress(*hub.engine, SocialLink::Instagram));
  EXPECT_EQ(urls->opened()[1], socialLinkAddress(*hub.engine, SocialLink::Web));
  EXPECT_EQ(urls->opened()[2], socialLinkAddress(*hub.engine, SocialLink::Youtube));
}

TEST(Exit, QuitsTheAppAndHidesTheMenu) {
  test::Hub hub;
  hub.engine->world().findAnyByName("ExitButton")->getComponent<Button>()->click();
  EXPECT_TRUE(hub.engine->app().quitRequested);
  // The menu is expected to be inactive by now, so this relies on a lookup that finds inactive
  // objects too.
  EXPECT_FALSE(hub.engine->world().findAnyByName("MainMenu")->activeSelf());
}

}  // namespace
}  // namespace zv::game
