#pragma once
// The two faces the game draws with, DejaVu Sans and DejaVu Sans Bold, and their atlases on the GPU.
#include <cstddef>
#include <string>

#include "render/Font.h"
#include "render/Gl.h"

namespace zv {
class Log;
}

namespace zv::render {

class FontSet {
 public:
  // Fonts come from `fontDir` (Debian's fonts-dejavu-core by default); a missing file logs and the
  // built-in font stands in.
  explicit FontSet(Log& log, const std::string& fontDir = "/usr/share/fonts/truetype/dejavu");
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  Font& regular() { return regular_; }
  Font& bold() { return bold_; }
  GLuint atlas(const Font& f) const { return &f == &bold_ ? boldTex_ : regularTex_; }
  // Once a frame: bakes a few of the letters the game is likely to need, then uploads glyphs made
  // since the last call.
  void sync();

 private:
  Font regular_, bold_;
  GLuint regularTex_ = 0, boldTex_ = 0;
  size_t prebaked_ = 0;  // how far through the likely letters, bold then regular
};

}  // namespace zv::render
