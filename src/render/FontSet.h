#pragma once
// The two faces the game draws with, DejaVu Sans and DejaVu Sans Bold, and their atlases on the GPU.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/BackgroundJob.h"
#include "render/Font.h"
#include "render/Gl.h"

namespace zv {
class Log;
}

namespace zv::render {

class FontSet {
 public:
  // Fonts come from `fontDir` (Debian's fonts-dejavu-core by default); a missing file logs and the
  // built-in font stands in. Each face is read, and the letters any screen of the game may show
  // are baked, on a thread of its own from here on: made before the window opens, a font set is
  // ready by the time the first frame is drawn, and no later frame stalls on a letter. Needs no
  // OpenGL context until init().
  explicit FontSet(Log& log, const std::string& fontDir = "/usr/share/fonts/truetype/dejavu");
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // With the OpenGL context current: waits for the faces and puts their atlases on the GPU.
  void init();

  Font& regular() { return regular_; }
  Font& bold() { return bold_; }
  GLuint atlas(const Font& f) const { return &f == &bold_ ? boldTex_ : regularTex_; }
  // Bakes the letters of `text` in both faces now (a scene being loaded: its texts), so that the
  // frames that show them do not.
  void prepare(std::string_view text);
  // Once a frame: uploads glyphs made since the last call.
  void sync();

 private:
  void waitForFaces();

  Log& log_;
  Font regular_, bold_;
  std::string regularError_, boldError_;
  BackgroundJob regularBaker_, boldBaker_;
  GLuint regularTex_ = 0, boldTex_ = 0;
};

}  // namespace zv::render
