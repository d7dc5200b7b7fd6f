// Static batching must not change the picture: a row of still boxes drawn one by one and drawn as
// a batch look the same, in fewer draw calls, and a box that moves afterwards is seen where it went.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/GlContext.h"
#include "helpers/OffscreenView.h"
#include "helpers/TestEngine.h"
#include "render/MeshData.h"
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
  test::OffscreenView view(t.engine);
  ASSERT_EQ(view.open(), "");
  const int w = view.w, h = view.h;
  auto draw = [&](std::vector<uint8_t>& pixels) {
    view.draw(pixels);
    return view.renderer.drawCalls();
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

// Trees far off draw their coarse meshes, one by one and as a patch, with the picture they make at
// full detail (a few outline pixels may flip); seen from close by, the same batch draws every facet.
TEST(StaticBatching, FarPatchDrawsFewerTrianglesForTheSamePicture) {
  app::GlContext context;
  if (auto e = context.open(true, 64, 64, "test"); !e.empty()) GTEST_SKIP() << e;
  auto triangles = [](const char* mesh) {
    MeshData m;
    buildMesh(mesh, m);
    return static_cast<long>(m.indices.size() / 3);
  };
  const int kTrees = 10;
  // Each tree has a giant wheel beside it, round about its axle rather than upright.
  const long full = kTrees * (triangles("sphere") + triangles("cylinder") + triangles("wheel"));
  struct Case {
    const char* what;
    float cameraZ;  // m; the trees stand at z = 300, in a row 126 m long
    bool far;
  };
  for (const Case& c : {Case{"far off", 150, true}, Case{"close by", 285, false}}) {
    SCOPED_TRACE(c.what);
    test::TestEngine t;
    std::string trees;
    for (int i = 0; i < kTrees; ++i) {
      std::string x = std::to_string(i * 14 - 63);
      trees +=
          R"(, {"name": "Crown)" + std::to_string(i) + R"(", "position": [)" + x +
          R"(, 9, 300], "components": [{"class": "MeshRenderer", "mesh": "sphere", "size": [8, 8, 8], "color": [0.2, 0.6, 0.2, 1]}]})";
      trees +=
          R"(, {"name": "Trunk)" + std::to_string(i) + R"(", "position": [)" + x +
          R"(, 2.5, 300], "components": [{"class": "MeshRenderer", "mesh": "cylinder", "size": [0.8, 5, 0.8], "color": [0.4, 0.3, 0.2, 1]}]})";
      trees +=
          R"(, {"name": "Wheel)" + std::to_string(i) + R"(", "position": [)" + x +
          R"(, 3.5, 293], "components": [{"class": "MeshRenderer", "mesh": "wheel", "size": [2, 7, 7], "color": [0.1, 0.1, 0.1, 1]}]})";
    }
    ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [
      {"name": "Cam", "position": [0, 6, )" +
                        std::to_string(c.cameraZ) +
                        R"(], "components": [{"class": "Camera", "fov": 90, "farClip": 1000}]},
      {"name": "Sun", "rotation": [50, 30, 0], "components": [{"class": "Light", "shadows": false}]})" +
                        trees + "]}"));
    t.frames(1);
    test::OffscreenView view(t.engine);
    ASSERT_EQ(view.open(), "");
    Renderer& renderer = view.renderer;
    // The picture every mesh makes in full, then the trees one by one and in their batch, each
    // with the detail its distance allows.
    std::vector<uint8_t> reference, single, batched;
    renderer.setFarDetail(false);
    view.draw(reference);
    if (c.far) {
      ASSERT_EQ(renderer.triangles(), full) << "every tree is in view";
    }
    renderer.setFarDetail(true);
    view.draw(single);
    if (c.far) {
      EXPECT_LT(renderer.triangles(), full);
    }
    for (int i = 0; i < StaticBatcher::kSettleFrames + 2; ++i) view.draw();
    view.draw(batched);
    if (c.far) {
      EXPECT_LT(renderer.triangles() * 2, full);
    } else {
      EXPECT_EQ(renderer.triangles(), full) << "the batch, close by at one end, draws every facet";
    }
    auto differs = [](const uint8_t* a, const uint8_t* b) {
      for (int k = 0; k < 3; ++k)
        if (std::abs(a[k] - b[k]) > 24) return true;
      return false;
    };
    int treePixels = 0, offSingle = 0, off = 0;
    for (size_t i = 0; i < reference.size(); i += 4) {
      treePixels += differs(&reference[i], &reference[0]);  // the top left corner is sky
      offSingle += differs(&reference[i], &single[i]);
      off += differs(&reference[i], &batched[i]);
    }
    EXPECT_LT(offSingle * 20, treePixels) << offSingle << " of " << treePixels << " tree pixels differ";
    EXPECT_LT(off * 20, treePixels) << off << " of " << treePixels << " tree pixels differ";
  }
}

}  // namespace
}  // namespace zv::render
