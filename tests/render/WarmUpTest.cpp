// The shader variants are compiled ahead by draws of nothing: once they have all run, the picture
// is the one the first frame (which runs none) drew, blurred or not, with see-through meshes, world
// labels and text on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GlContext.h"
#include "helpers/OffscreenView.h"
#include "helpers/TestEngine.h"

namespace zv::render {
namespace {

TEST(WarmUp, DrawsNothingBlurredOrNot) {
  app::GlContext context;
  if (auto e = context.open(true, 64, 64, "test"); !e.empty()) GTEST_SKIP() << e;
  for (bool blur : {false, true}) {
    SCOPED_TRACE(blur ? "blurred" : "sharp");
    test::TestEngine t;
    ASSERT_TRUE(t.scene(std::string(R"({"name": "s", "objects": [
      {"name": "Cam", "position": [0, 3, -6], "rotation": [15, 0, 0], "components": [{"class": "Camera"},
        {"class": "BlurEffect", "on": )") +
                        (blur ? "true" : "false") + R"(, "radius": 12}]},
      {"name": "Sun", "rotation": [50, 30, 0], "components": [{"class": "Light"}]},
      {"name": "Ground", "components": [{"class": "MeshRenderer", "mesh": "plane", "size": [40, 1, 40], "texture": "grass", "castShadows": false}]},
      {"name": "Box", "position": [0, 1, 2], "components": [{"class": "MeshRenderer", "mesh": "box", "size": [2, 2, 2], "color": [0.9, 0.3, 0.1, 1]}]},
      {"name": "Glass", "position": [1.5, 1, 0], "components": [{"class": "MeshRenderer", "mesh": "sphere", "color": [0.3, 0.5, 1, 0.5], "transparent": true}]},
      {"name": "Plate", "position": [-2, 1, 1], "components": [{"class": "TextLabel3D", "text": "AB 12", "height": 0.4}]},
      {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
        {"name": "Title", "rect": [100, 100, 800, 200], "components": [{"class": "Text", "text": "Hello", "fontSize": 80}]}]}]})"));
    test::OffscreenView view(t.engine);
    ASSERT_EQ(view.open(), "");
    std::vector<uint8_t> first, warmed;
    view.draw(first);
    // Frames enough for every queued step at a few a frame (and for the batches to settle).
    for (int i = 0; i < 100; ++i) view.draw();
    view.draw(warmed);
    int off = 0;
    for (size_t i = 0; i < first.size(); ++i) off += std::abs(first[i] - warmed[i]) > 3;
    EXPECT_LT(off, 20) << "channels that differ by more than 3 of 255";
  }
}

}  // namespace
}  // namespace zv::render
