// Static batching must not change the picture: a row of still boxes drawn one by one and drawn as
// a batch look the same, in fewer draw calls, and a box that moves afterwards is seen where it went.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/GlContext.h"
#include "helpers/TestEngine.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/StaticBatcher.h"

namespace zv::render {
namespace {

TEST(StaticBatching, SamePictureInFewerDrawCallsAndAMovedBoxIsSeenWhereItWent) {
  app::GlContext context;
  if (auto e = context.open(true, 64, 64, "test"); !e.empty()) GTEST_SKIP() << e;
  test::TestEngine t;
  std::string boxes;
  for (int i = 0; i < 12; ++i)
    boxes +=
        R"(, {"name": "Box)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i * 1.5 - 8) +
        R"(, 0.5, 12], "rotation": [0, )" + std::to_string(i * 7) +
        R"(, 0], "components": [{"class": "MeshRenderer", "mesh": "box", "color": [0.9, 0.2, 0.1, 1]}]})";
  ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [
    {"name": "Cam", "position": [0, 3, 0], "rotation": [10, 0, 0], "components": [{"class": "Camera"}]},
    {"name": "Ground", "components": [{"class": "MeshRenderer", "mesh": "plane", "size": [100, 0.01, 100], "color": [0.3, 0.5, 0.3, 1]}]})" +
                      boxes + "]}"));
  t.frames(1);
  Renderer renderer(t.engine.log(), t.engine.assetsDir());
  ASSERT_EQ(renderer.init(), "");
  RenderTarget target;
  const int w = 320, h = 180;
  ASSERT_TRUE(target.ensure(w, h, true));
  auto draw = [&](std::vector<uint8_t>& pixels) {
    renderer.render(t.engine, w, h, target.fbo());
    readPixels(target.fbo(), w, h, pixels);
    return renderer.drawCalls();
  };
  std::vector<uint8_t> single, batched, moved;
  int singleCalls = draw(single);
  for (int i = 0; i < StaticBatcher::kSettleFrames + 2; ++i) draw(batched);
  int batchedCalls = draw(batched);
  EXPECT_LT(batchedCalls, singleCalls);
  int off = 0;
  for (size_t i = 0; i < single.size(); ++i) off += std::abs(single[i] - batched[i]) > 3;
  EXPECT_LT(off, 20) << "channels that differ by more than 3 of 255";

  // Box0 leaves the row for the empty ground on the right; the next frame shows it there.
  auto redAt = [&](const std::vector<uint8_t>& p, int x, int y) {
    const uint8_t* c = &p[(static_cast<size_t>(y) * w + x) * 4];
    return c[0] > 2 * c[1] && c[0] > 100;
  };
  std::vector<uint8_t> before;
  draw(before);
  t.engine.world().find("Box0")->setPosition({6, 0.5f, 6});
  draw(moved);
  int appeared = 0;
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) appeared += redAt(moved, x, y) && !redAt(before, x, y);
  EXPECT_GT(appeared, 50);
}

}  // namespace
}  // namespace zv::render
