// Dependencies point down only: a layer may include itself and the layers below it, and only render
// and app may include SDL2 or OpenGL. The check reads every source's #include lines; the second test
// runs it on a small tree with deliberate upward includes, so a checker that stopped seeing them fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace zv {
namespace {

namespace fs = std::filesystem;

// What each layer of src/ may include, itself among them.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"engine", {"engine"}},
    {"vehicle", {"engine", "vehicle"}},
    {"sdk", {"engine", "sdk"}},
    {"render", {"engine", "render"}},
    {"game", {"engine", "vehicle", "sdk", "game"}},
    {"app", {"engine", "vehicle", "sdk", "render", "game", "app"}},
};
const std::set<std::string> kWindowLayers = {"render", "app"};

// "file:line: includes X", one for each include that points up or sideways.
std::vector<std::string> layerViolations(const fs::path& src) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> out;
  for (const auto& [layer, allowed] : kMayInclude) {
    if (!fs::exists(src / layer)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        const std::string first = target.substr(0, target.find('/'));
        const bool window = first == "SDL2" || first == "GL" || first == "EGL" || target.rfind("SDL", 0) == 0;
        const bool upward = kMayInclude.count(first) && !allowed.count(first);
        if (upward || (window && !kWindowLayers.count(layer)))
          out.push_back(fs::relative(entry.path(), src).string() + ":" + std::to_string(n) + ": includes " +
                        target);
      }
    }
  }
  return out;
}

TEST(Layers, NoLayerIncludesALayerAboveIt) {
  const auto found = layerViolations(ZORVANTI_SOURCE_DIR);
  std::string all;
  for (const auto& v : found) all += v + "\n";
  EXPECT_TRUE(found.empty()) << all;
}

TEST(Layers, TheCheckSeesDeliberateUpwardIncludes) {
  const fs::path root = fs::temp_directory_path() /
                        ("zv_layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(root);
  auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("engine/core/A.h",
        "#include \"engine/core/B.h\"\n#include <vector>\n#include \"game/menu/Menu.h\"\n");
  write("vehicle/Car.cpp", "#include \"engine/core/A.h\"\n  #  include \"render/Renderer.h\"\n");
  write("sdk/Ads.h", "#include <SDL2/SDL.h>\n");
  write("render/R.cpp", "#include <SDL2/SDL.h>\n#include \"engine/core/A.h\"\n#include \"game/x.h\"\n");
  write("game/G.cpp", "#include \"vehicle/Car.h\"\n#include \"sdk/Ads.h\"\n#include \"app/Main.h\"\n");
  write("app/M.cpp", "#include \"game/G.h\"\n#include \"render/R.h\"\n#include <SDL2/SDL.h>\n");
  auto found = layerViolations(root);
  std::sort(found.begin(), found.end());
  const std::vector<std::string> expected = {
      "engine/core/A.h:3: includes game/menu/Menu.h", "game/G.cpp:3: includes app/Main.h",
      "render/R.cpp:3: includes game/x.h", "sdk/Ads.h:1: includes SDL2/SDL.h",
      "vehicle/Car.cpp:2: includes render/Renderer.h"};
  EXPECT_EQ(found, expected);
  fs::remove_all(root);
}

}  // namespace
}  // namespace zv
