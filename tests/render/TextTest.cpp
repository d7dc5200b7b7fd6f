#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Font.h"
#include "render/TextDraw.h"

namespace zv::render {
namespace {

std::vector<uint32_t> codepoints(std::string_view s) {
  std::vector<uint32_t> out;
  forEachCodepoint(s, [&](uint32_t c) { out.push_back(c); });
  return out;
}

TEST(Utf8, TurkishLettersAndMalformedBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"çğıİöşü", {0xE7, 0x11F, 0x131, 0x130, 0xF6, 0x15F, 0xFC}},
      {"ÇĞÖŞÜ", {0xC7, 0x11E, 0xD6, 0x15E, 0xDC}},
      {"₺5", {0x20BA, '5'}},
      // A lone continuation byte, a truncated sequence at the end, an overlong '/', a surrogate:
      // each is one U+FFFD and decoding carries on with the next byte.
      {"a\x80z", {'a', 0xFFFD, 'z'}},
      {"a\xC4", {'a', 0xFFFD}},
      {"\xC0\xAFx", {0xFFFD, 0xFFFD, 'x'}},
      {"\xED\xA0\x80!", {0xFFFD, 0xFFFD, 0xFFFD, '!'}},
  };
  for (const Case& c : cases) EXPECT_EQ(codepoints(c.text), c.expected) << c.text;
}

TEST(Font, DejaVuHasEveryTurkishLetter) {
  Font f;
  std::string error;
  ASSERT_TRUE(f.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error)) << error;
  const Glyph& question = f.glyph('?');
  forEachCodepoint("çğıİöşüÇĞÖŞÜ", [&](uint32_t c) {
    const Glyph& g = f.glyph(c);
    EXPECT_FALSE(g.empty) << c;
    EXPECT_NE(g.u0, question.u0) << "U+" << std::hex << c << " fell back to '?'";
  });
}

TEST(Font, MissingOrBrokenFileFallsBackToTheBuiltInFont) {
  for (const char* path : {"/nonexistent/font.ttf", "/etc/hostname"}) {
    Font f;
    std::string error;
    EXPECT_FALSE(f.load(path, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(f.builtIn());
    EXPECT_FALSE(f.glyph('A').empty);
    EXPECT_GT(f.measure("Para 100"), 0);
    // Letters the block font lacks draw as '?', never as nothing and never a crash.
    EXPECT_EQ(f.glyph(0x11F).u0, f.glyph('?').u0);
  }
}

TEST(TextLayout, BreaksAtSpacesToFitTheBox) {
  Font f;
  std::string error;
  ASSERT_TRUE(f.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error));
  TextLayout layout;
  const float size = 20;
  float one = f.measure("word") * size;
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"word word word", one * 2.2f, {"word word", "word"}},
      {"word word", 0, {"word word"}},  // no box width: no wrapping
      {"a\nb", 1000, {"a", "b"}},
      {"tremendouslylongword x", one, {"tremendouslylongword", "x"}},  // a long word keeps its own line
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const TextLine& l : layout.layout(f, c.text, size, c.width)) {
      got.push_back(c.text.substr(l.begin, l.end - l.begin));
      if (c.width > 0 && got.back().find(' ') != std::string::npos) {
        EXPECT_LE(l.width, c.width) << got.back();
      }
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

}  // namespace
}  // namespace zv::render
