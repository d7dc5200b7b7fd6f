/*
 * Follows an address from the check on its text, through the service that records it, to the child
 * process that opens it. urlProblem answers with an empty string for an acceptable address.
 * UrlService hands an address to its opener once the url.open setting is on, and until then just
 * keeps it. SpawningUrlOpener starts a program and learns how it ended when polled, so those tests
 * poll in a loop before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "helpers/TestEngine.h"
#include "sdk/UrlService.h"

namespace zv {
namespace {

TEST(UrlOpenerTest, OnlyWebAndStoreAddressesPass) {
  struct Row {
    std::string url;
    bool ok;
  };
  const Row rows[] = {
      {"http://example.com", true},
      {"https://example.com/path?q=1&r=%20#top", true},
      {"market://details?id=com.zorvanti.game", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"market:details?id=x", false},
      {"https://", false},
      {" http://example.com", false},
      {"http://x y", false},
      {"http://x\ny", false},
      {"http://x\ty", false},
      {std::string("http://x\0y", 10), false},
      {"http://x\x7f", false},
      {"http://\xc3\xa9t\xc3\xa9.fr", false},
      {"http://" + std::string(kMaxUrlLength - 7, 'a'), true},
      {"http://" + std::string(kMaxUrlLength - 6, 'a'), false},
  };
  for (const Row& row : rows) EXPECT_EQ(urlProblem(row.url).empty(), row.ok) << '"' << row.url << '"';
}

TEST(UrlOpenerTest, HeadlessRunsRecordInsteadOfOpening) {
  test::TestEngine t;
  auto system = std::make_unique<RecordingUrlOpener>();
  // Taken before the move: ownership passes to the service but the object stays where it is, so
  // the reference holds as long as the service keeps the opener.
  RecordingUrlOpener& real = *system;
  auto& urls = t.engine.addSystem<UrlService>(t.engine, std::move(system));

  EXPECT_FALSE(urls.opensForReal());
  EXPECT_TRUE(urls.open("market://details?id=com.x"));
  EXPECT_TRUE(t.engine.log().seen("url"));
  EXPECT_FALSE(urls.open("file:///etc/passwd"));
  EXPECT_TRUE(t.engine.log().seen("error"));
  EXPECT_TRUE(real.urls.empty());

  // The setting takes effect on a service that already exists.
  t.engine.settings().set("url.open", "true");
  EXPECT_TRUE(urls.open("https://example.com"));
  ASSERT_EQ(real.urls.size(), 1u);
  EXPECT_EQ(real.urls[0], "https://example.com");
  // The list holds the address that was merely recorded as well as the one passed on, in order;
  // the refused one is absent.
  EXPECT_EQ(urls.opened(), (std::vector<std::string>{"market://details?id=com.x", "https://example.com"}));
}

TEST(UrlOpenerTest, SpawnedOpenersAreReapedWithoutWaiting) {
  Log log;
  log.setEcho(false);
  // `true` stands in for xdg-open: it takes the address as an argument and exits at once.
  SpawningUrlOpener opener("true");
  ASSERT_TRUE(openUrl("https://example.com", log, opener));
  // A child that has already exited still counts until poll() collects it, so this holds however
  // quickly the program ends.
  EXPECT_EQ(opener.running(), 1u);
  // Gives up after 500 waits of 10 ms, about 5 s, rather than hanging.
  for (int i = 0; i < 500 && opener.running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    opener.poll();
  }
  EXPECT_EQ(opener.running(), 0u);

  // A program that can't be started fails in the call itself, with no child left to poll.
  SpawningUrlOpener missing("zorvanti-no-such-opener");
  EXPECT_FALSE(openUrl("https://example.com", log, missing));
  EXPECT_TRUE(log.seen("error"));
  EXPECT_EQ(missing.running(), 0u);
}

// A desktop has no store app: a store page opens as the store's web page, and an opener that finds nothing
// to open with ("no method available") is reported, not taken for an opened page.
TEST(UrlOpenerTest, StorePagesOpenOnTheWebAndAnOpenerThatFailsIsReported) {
  struct Row {
    const char* asked;
    const char* opened;
  };
  const Row rows[] = {
      {"market://details?id=com.zorvanti.game", "https://play.google.com/store/details?id=com.zorvanti.game"},
      {"MARKET://search?q=pub:Zorvanti", "https://play.google.com/store/search?q=pub:Zorvanti"},
      {"https://zorvanti.example/", "https://zorvanti.example/"},
  };
  for (const Row& r : rows) EXPECT_EQ(desktopAddress(r.asked), r.opened) << r.asked;

  Log log;
  log.setEcho(false);
  SpawningUrlOpener fails("false"), works("true");
  // Starting the program succeeds here; its failing exit status shows up later, through poll().
  ASSERT_TRUE(openUrl("market://details?id=com.x", log, fails));
  ASSERT_TRUE(openUrl("https://example.com", log, works));
  for (int i = 0; i < 500 && fails.running() + works.running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fails.poll();
    works.poll();
  }
  // The address comes back in its web form, as the program received it.
  EXPECT_EQ(fails.takeUnopened(),
            (std::vector<std::string>{"https://play.google.com/store/details?id=com.x"}));
  EXPECT_EQ(fails.takeUnopened(), std::vector<std::string>{}) << "reported once";
  EXPECT_EQ(works.takeUnopened(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zv
