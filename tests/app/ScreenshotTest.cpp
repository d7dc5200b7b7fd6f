// The offscreen screenshot as the script runner and the demo take it: scene, UI, letter box and the
// row order of the written file. Skipped where no offscreen OpenGL can be had.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screenshot.h"
#include "helpers/TestEngine.h"
#include "render/TextureData.h"

namespace zv::app {
namespace {

TEST(Screenshot, DrawsSceneAndUiLetterBoxedTopRowFirst) {
  test::TestEngine t;
  ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [
    {"name": "Cam", "components": [{"class": "Camera", "clearColor": [0, 0, 1, 1]}]},
    {"name": "UI", "components": [{"class": "Canvas"}], "children": [
      {"name": "Red", "rect": [0, 0, 960, 540], "components": [{"class": "Panel", "color": [1, 0, 0, 1]}]}]}]})"));
  t.frames(1);
  std::string path = (std::filesystem::temp_directory_path() / "zv-screenshot-test.png").string();
  // A square picture of the wide screen: bars of (400 - 225) / 2 pixels above and below.
  std::string error = saveScreenshot(t.engine, path, 400, 400);
  if (error.rfind("no offscreen OpenGL", 0) == 0) GTEST_SKIP() << error;
  ASSERT_EQ(error, "");
  render::TextureData png;
  ASSERT_TRUE(render::loadImageFile(path, png, error)) << error;
  std::filesystem::remove(path);
  ASSERT_EQ(png.width, 400);
  ASSERT_EQ(png.height, 400);
  auto at = [&](int x, int y) {
    const uint8_t* p = &png.rgba[(static_cast<size_t>(y) * 400 + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  struct Case {
    const char* where;
    int x, y;
    std::array<int, 3> rgb;
  } cases[] = {
      {"bar above", 200, 40, {0, 0, 0}},
      {"bar below", 200, 360, {0, 0, 0}},
      {"panel, top left of the screen", 50, 110, {255, 0, 0}},
      {"sky, bottom right", 350, 290, {0, 0, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.rgb) << c.where;
}

}  // namespace
}  // namespace zv::app
