// The fonts are baked away from the frames: the game's letters before the first frame (on the font
// set's own threads, begun before any OpenGL context), a scene's other letters in the frame it
// arrives, whether its texts are shown yet or not.
#include <gtest/gtest.h>

#include "app/GlContext.h"
#include "helpers/TestEngine.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace zv::render {
namespace {

TEST(FontSet, LettersAreBakedBeforeTheFirstFrameEvenWithoutTheFontFiles) {
  struct Case {
    const char* dir;
    bool builtIn;
  };
  for (const Case& c : {Case{"/usr/share/fonts/truetype/dejavu", false}, Case{"/nonexistent", true}}) {
    SCOPED_TRACE(c.dir);
    Log log;
    log.setEcho(false);
    app::GlContext context;     // opened below; it outlives the font set's textures
    FontSet fonts(log, c.dir);  // no context yet
    if (auto e = context.open(true, 64, 64, "test"); !e.empty()) GTEST_SKIP() << e;
    fonts.init();
    for (Font* f : {&fonts.regular(), &fonts.bold()}) {
      EXPECT_EQ(f->builtIn(), c.builtIn);
      forEachCodepoint("Aa0?Ğş", [&](uint32_t cp) { EXPECT_TRUE(f->hasGlyph(cp)) << cp; });
    }
    EXPECT_EQ(log.seen("render"), c.builtIn) << "a missing font is said once in the log";
  }
}

TEST(FontSet, AScenesOwnLettersAreBakedInTheFrameItArrivesShownOrNot) {
  app::GlContext context;
  if (auto e = context.open(true, 64, 64, "test"); !e.empty()) GTEST_SKIP() << e;
  test::TestEngine t;
  ASSERT_TRUE(t.scene(R"({"name": "s", "objects": [
    {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
      {"name": "Later", "active": false, "rect": [0, 0, 400, 100], "components": [{"class": "Text", "text": "Straße"}]}]}]})"));
  Renderer renderer(t.engine.log(), t.engine.assetsDir());
  ASSERT_EQ(renderer.init(), "");
  RenderTarget target;
  ASSERT_TRUE(target.ensure(64, 64, true));
  EXPECT_FALSE(renderer.fonts().regular().hasGlyph(U'ß'));
  renderer.render(t.engine, 64, 64, target.fbo());
  EXPECT_TRUE(renderer.fonts().regular().hasGlyph(U'ß'));
  EXPECT_TRUE(renderer.fonts().bold().hasGlyph(U'ß'));
}

}  // namespace
}  // namespace zv::render
