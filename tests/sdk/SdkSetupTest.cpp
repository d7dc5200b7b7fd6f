#include <gtest/gtest.h>

#include "app/Setup.h"
#include "engine/store/MemoryStore.h"
#include "sdk/AdNetwork.h"
#include "sdk/ReviewService.h"
#include "sdk/UrlService.h"

namespace zv {
namespace {

// The app as the runner builds it has every stand-in, and a headless run never starts a browser.
TEST(SdkSetupTest, TheAppRunsTheStandInsAndOnlyRecordsAddresses) {
  app::Options options;
  options.headless = true;
  auto engine = app::makeEngine(options, std::make_unique<MemoryStore>());
  engine->log().setEcho(false);
  ASSERT_NE(engine->system<AdNetwork>(), nullptr);
  ASSERT_NE(engine->system<ReviewService>(), nullptr);
  auto* urls = engine->system<UrlService>();
  ASSERT_NE(urls, nullptr);
  EXPECT_FALSE(urls->opensForReal());
  EXPECT_TRUE(urls->open("https://example.com"));
  EXPECT_TRUE(engine->log().seen("url"));
}

}  // namespace
}  // namespace zv
