// Where a binary finds the game's assets: installed beside it, above it in a build folder, or, for a build
// folder outside the checkout, in the checkout it was configured from; and a missing folder says how to name
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Setup.h"
#include "engine/store/StoreTempDir.h"  // tests/engine/store

namespace zv::app {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, FoundInstalledThenNearbyThenInTheCheckout) {
  storetest::TempDir dir;
  auto assets = [&](const std::string& at) {
    fs::create_directories(dir.file(at) + "/scenes");
    std::ofstream(dir.file(at) + "/scenes/list.json") << R"({"scenes": []})";
    return fs::path(dir.file(at)).lexically_normal().string();
  };
  for (const char* bin : {"elsewhere/build/bin", "usr/bin"}) fs::create_directories(dir.file(bin));
  struct Row {
    const char* name;
    std::string binaryDir;
    std::string want;
  };
  const std::string installed = assets("usr/share/zorvanti/assets");
  const std::string nearby = assets("tree/assets");
  fs::create_directories(dir.file("tree/build/tests"));
  const Row rows[] = {
      {"installed", dir.file("usr/bin"), installed},
      {"a test binary in a build folder", dir.file("tree/build/tests"), nearby},
      {"a build folder outside any checkout", dir.file("elsewhere/build/bin"),
       fs::path(ZORVANTI_ASSETS).lexically_normal().string()},
  };
  for (const Row& r : rows)
    EXPECT_EQ(fs::path(findAssetsNear(r.binaryDir)).lexically_normal().string(), r.want) << r.name;
}

TEST(AssetsFolder, AMissingFolderNamesBothWaysToGiveIt) {
  storetest::TempDir dir;
  fs::create_directories(dir.file("empty"));
  for (const std::string& given : {dir.file("nowhere"), dir.file("empty")}) {
    Options o;
    o.assets = given;
    const std::string message = checkOptions(o);
    EXPECT_NE(message.find(given), std::string::npos) << message;
    EXPECT_NE(message.find("--assets"), std::string::npos) << message;
    EXPECT_NE(message.find("ZORVANTI_ASSETS"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace zv::app
