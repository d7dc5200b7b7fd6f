// Loose objects smaller than a pixel and a half on screen are not drawn, but size is the bounding
// sphere's: a thin pole far off is long, so it stays.
#include <gtest/gtest.h>

#include <vector>

#include "app/GlContext.h"
#include "helpers/TestEngine.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace zv::render {
namespace {

TEST(SpeckCull, ASpeckFarOffIsSkippedAThinPoleIsNot) {
  app::GlContext context;
  if (auto e = context.open(true, 64, 64, "test"); !e.empty()) GTEST_SKIP() << e;
  test::TestEngine t;
  // 320 × 180 at 60°: a metre 200 m off is about 0.8 px.
  ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [
    {"name": "Cam", "components": [{"class": "Camera", "fov": 60, "farClip": 1000}]},
    {"name": "Sun", "components": [{"class": "Light", "shadows": false}]},
    {"name": "Speck", "position": [0, 0, 200], "components": [{"class": "MeshRenderer", "mesh": "box", "size": [0.5, 0.5, 0.5], "color": [1, 0, 0, 1]}]},
    {"name": "Pole", "position": [3, 0, 200], "components": [{"class": "MeshRenderer", "mesh": "box", "size": [0.2, 30, 0.2], "color": [1, 1, 1, 1]}]},
    {"name": "Near", "position": [-1, 0, 10], "components": [{"class": "MeshRenderer", "mesh": "box", "size": [0.5, 0.5, 0.5], "color": [1, 0, 0, 1]}]}]})"));
  t.frames(1);
  Renderer renderer(t.engine.log(), t.engine.assetsDir());
  ASSERT_EQ(renderer.init(), "");
  RenderTarget target;
  ASSERT_TRUE(target.ensure(320, 180, true));
  renderer.render(t.engine, 320, 180, target.fbo());
  int withSpeck = renderer.drawCalls();
  t.engine.world().find("Speck")->setActive(false);
  renderer.render(t.engine, 320, 180, target.fbo());
  EXPECT_EQ(renderer.drawCalls(), withSpeck) << "the speck was drawn";
  t.engine.world().find("Pole")->setActive(false);
  t.engine.world().find("Near")->setActive(false);
  renderer.render(t.engine, 320, 180, target.fbo());
  EXPECT_EQ(renderer.drawCalls(), withSpeck - 2) << "the pole or the near box was not drawn";
}

}  // namespace
}  // namespace zv::render
