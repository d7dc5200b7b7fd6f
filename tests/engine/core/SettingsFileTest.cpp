// settings.json as a player or a packager might leave it: a bad value costs that setting only.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv {
namespace {

// Each file mixes good settings with values that cannot be kept: numbers beyond the range of a
// double, or an array where a string belongs. "url.open" comes after the bad value, so finding it
// proves that loading went on. The last row has two bad numbers and looks for the second in the
// log.
TEST(SettingsFile, KeepsTheGoodSettingsAndNamesTheBadOnes) {
  struct Row {
    const char* text;
    const char* named;  // in the log line
  };
  const Row rows[] = {
      {R"({"links.web": "https://a/", "ads.latency": 1e999, "url.open": true})",
       "$.ads.latency: a number too large"},
      {R"({"links.web": "https://a/", "ads.latency": [1], "url.open": true})",
       "$.ads.latency: expected a string"},
      {R"({"links.web": "https://a/", "ads.latency": -1e400, "url.open": true, "x": 2e308})",
       "$.x: a number too"},
  };
  storetest::TempDir dir;
  const std::string path = dir.file("settings.json");
  for (const Row& r : rows) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadFile() reads it.
    std::ofstream(path, std::ios::trunc) << r.text;
    Settings settings;
    Log log;
    log.setEcho(false);
    // False reports that something was wrong, not that nothing was loaded.
    EXPECT_FALSE(settings.loadFile(path, log)) << r.text;
    EXPECT_EQ(settings.getString("links.web", ""), "https://a/") << r.text;
    EXPECT_TRUE(settings.getBool("url.open", false)) << r.text;
    EXPECT_FALSE(settings.has("ads.latency")) << r.text;
    EXPECT_TRUE(log.contains(path + ": " + r.named)) << r.text;
  }
}

}  // namespace
}  // namespace zv
