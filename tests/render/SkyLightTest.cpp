// The lighting model's hours and the world's surface textures.
#include <gtest/gtest.h>

#include "render/SkyLight.h"
#include "render/TextureData.h"

namespace zv::render {
namespace {

TEST(SkyLight, TheHourSetsTheSunTheSkyAndTheLights) {
  struct Case {
    float hour;
    bool up, lit;
  } cases[] = {
      {13.5f, true, false}, {8, true, false}, {19.5f, true, true}, {23, false, true}, {3, false, true}};
  const Vec3 heading{0.3f, 0, 0.9f};
  SkyLook noon = skyLook(sunElevation(13.5f), heading, {1, 1, 1}, 1, 0.5f, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    float elevation = sunElevation(c.hour);
    EXPECT_EQ(elevation > 0, c.up);
    SkyLook s = skyLook(elevation, heading, {1, 1, 1}, 1, 0.5f, 300);
    EXPECT_NEAR(s.toSun.length(), 1, 1e-4);
    // The sun keeps the heading its light points along, and never lights from below.
    EXPECT_GT(s.toSun.y, 0);
    EXPECT_GT(s.toSun.x * heading.x + s.toSun.z * heading.z, 0);
    EXPECT_EQ(s.lights > 0.5f, c.lit);
    if (c.hour != 13.5f) {
      // Away from noon the light is weaker and redder.
      EXPECT_LT(s.sun.x + s.sun.y + s.sun.z, noon.sun.x + noon.sun.y + noon.sun.z);
      EXPECT_LE(s.sun.z / s.sun.x, noon.sun.z / noon.sun.x + 1e-4f);
    }
  }
  // Thicker haze brings the fog nearer; the tone curve keeps colours in range and in order.
  EXPECT_GT(skyLook(30, heading, {1, 1, 1}, 1, 1, 300).fogDensity,
            skyLook(30, heading, {1, 1, 1}, 1, 0, 300).fogDensity);
  Vec3 dim = toneMapped({0.2f, 0.2f, 0.2f}), bright = toneMapped({4, 4, 4});
  EXPECT_LT(dim.x, bright.x);
  EXPECT_LE(bright.x, 1);
  EXPECT_GE(toneMapped({0, 0, 0}).x, 0);
}

TEST(SurfaceTextures, BuildAroundAMeanNearWhite) {
  for (const std::string& name : surfaceTextureNames()) {
    SCOPED_TRACE(name);
    TextureData t;
    ASSERT_TRUE(buildProceduralTexture(name, t));
    ASSERT_EQ(t.rgba.size(), static_cast<size_t>(t.width) * t.height * 4);
    EXPECT_TRUE(t.repeat);
    if (name == "crowd") continue;  // a picture of its own, not detail over a colour
    // Detail over the material's colour: a dark texture would darken every surface laid with it.
    double sum = 0;
    for (size_t i = 0; i < t.rgba.size(); i += 4) sum += t.rgba[i + 1];
    EXPECT_GT(sum / (t.rgba.size() / 4) / 255, 0.7);
  }
}

}  // namespace
}  // namespace zv::render
