#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/MeshData.h"
#include "render/TextureData.h"
#include "render/UiRenderer.h"

namespace zv::render {
namespace {

// Every shape fills the unit cube and winds its triangles so the side its normals face is the
// front: a flipped triangle would vanish under back-face culling. The far detail too.
TEST(Meshes, FitTheUnitCubeAndFaceOutwards) {
  for (Detail detail : {Detail::Full, Detail::Far})
    for (const std::string& name : meshNames()) {
      SCOPED_TRACE(detail == Detail::Far ? "far" : "full");
      MeshData m;
      ASSERT_TRUE(buildMesh(name, m, detail)) << name;
      ASSERT_FALSE(m.indices.empty()) << name;
      float lo[3] = {1, 1, 1}, hi[3] = {-1, -1, -1};
      for (const Vertex& v : m.vertices) {
        const float p[3] = {v.px, v.py, v.pz};
        for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
      }
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(lo[i], -0.5f - 1e-4f) << name << " axis " << i;
        EXPECT_LE(hi[i], 0.5f + 1e-4f) << name << " axis " << i;
      }
      if (name != "plane") {
        EXPECT_GT(hi[1] - lo[1], 0.9f) << name << " should fill its height";
      }
      int flipped = 0;
      for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                     &c = m.vertices[m.indices[t + 2]];
        Vec3 face =
            cross(Vec3{b.px - a.px, b.py - a.py, b.pz - a.pz}, Vec3{c.px - a.px, c.py - a.py, c.pz - a.pz});
        if (dot(face, Vec3{a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz}) < 0) ++flipped;
      }
      EXPECT_EQ(flipped, 0) << name;
    }
  MeshData m;
  EXPECT_FALSE(buildMesh("teapot", m));
  EXPECT_FALSE(m.indices.empty()) << "an unknown mesh still draws (as a box)";
}

// Mipmap levels: each pixel the rounded mean of the 2 × 2 below it; an odd row or column repeats
// its last pixel; a side of one stays one.
TEST(Textures, HalfSizeAveragesTwoByTwo) {
  auto grey = [](int w, int h, std::vector<uint8_t> values) {
    TextureData t;
    t.width = w, t.height = h;
    for (uint8_t v : values) t.rgba.insert(t.rgba.end(), {v, v, v, 255});
    return t;
  };
  struct Case {
    TextureData in;
    int w, h;
    std::vector<uint8_t> out;
  } cases[] = {
      {grey(2, 2, {0, 10, 20, 31}), 1, 1, {15}},  // 61 / 4 rounds up
      {grey(4, 2, {0, 0, 100, 100, 0, 0, 100, 100}), 2, 1, {0, 100}},
      {grey(3, 1, {10, 20, 90}), 1, 1, {15}},  // the third column falls off: 3 / 2 is 1 wide
      {grey(1, 3, {40, 40, 80}), 1, 1, {40}},
  };
  for (const Case& c : cases) {
    TextureData h = halfSize(c.in);
    ASSERT_EQ(h.width, c.w);
    ASSERT_EQ(h.height, c.h);
    for (size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_EQ(h.rgba[i * 4], c.out[i]) << i;
      EXPECT_EQ(h.rgba[i * 4 + 3], 255);
    }
  }
}

TEST(Textures, BadImagesAreRefusedWithAReason) {
  // A PNG signature and header chunk claiming 100000 × 100000 pixels: refused before decoding.
  std::vector<uint8_t> huge = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0, 0,
                               13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xA0, 0, 1,
                               0x86, 0xA0, 8,   6,   0,    0,    0,    0,    0,    0, 0};
  std::vector<uint8_t> junk(64, 0x5A);
  // A JPEG whose Huffman table claims 3 × 255 codes for room of 256 (the decoder would write past it).
  std::vector<uint8_t> overfull = {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0xFF, 0xFF, 0xFF};
  // The zeros are the other 13 of the table's 16 code counts, so the claimed total stays 3 × 255 =
  // 765.
  overfull.resize(overfull.size() + 13, 0);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {{"huge", huge}, {"junk", junk}, {"empty", {}}, {"overfull Huffman table", overfull}};
  for (const Case& c : cases) {
    TextureData t;
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes.data(), c.bytes.size(), t, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  TextureData t;
  std::string error;
  EXPECT_FALSE(loadImageFile("/nonexistent.png", t, error));
  for (const std::string& name : proceduralTextureNames()) {
    ASSERT_TRUE(buildProceduralTexture(name, t)) << name;
    // One texture object is reused for each name, so pixels left over from the previous one would
    // show as a wrong size here.
    EXPECT_EQ(t.rgba.size(), static_cast<size_t>(t.width) * t.height * 4) << name;
  }
}

TEST(Letterbox, KeepsTheReferenceShapeAndMapsBack) {
  struct Case {
    int w, h;
    float x, y, scale;
  } cases[] = {
      {1920, 1080, 0, 0, 1},
      {1280, 720, 0, 0, 2.0f / 3},
      {1000, 1000, 0, 218, 1000.0f / 1920},  // bars above and below
      {2560, 1080, 320, 0, 1},               // bars left and right
  };
  for (const Case& c : cases) {
    Letterbox b = Letterbox::fit(c.w, c.h);
    // The tolerance of 1 allows for whole-pixel bars: at 1000 × 1000 the picture is 562.5 high,
    // which leaves 218.75 above it, where the table says 218.
    EXPECT_NEAR(b.x, c.x, 1) << c.w << "x" << c.h;
    EXPECT_NEAR(b.y, c.y, 1) << c.w << "x" << c.h;
    EXPECT_NEAR(b.scale, c.scale, 1e-4) << c.w << "x" << c.h;
    // The centre of the 1920 × 1080 reference, placed in the window by hand, must map back to
    // itself.
    Vec2 ref = b.toReference({b.x + 960 * b.scale, b.y + 540 * b.scale});
    EXPECT_NEAR(ref.x, 960, 0.01);
    EXPECT_NEAR(ref.y, 540, 0.01);
  }
}

}  // namespace
}  // namespace zv::render
