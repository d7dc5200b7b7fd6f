#pragma once
// Batches textured quads for the UI, text and world labels: one draw call per run of quads that
// share a texture and a clip rect.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "render/Gl.h"
#include "render/Mat4.h"
#include "render/Shader.h"

namespace zv::render {

enum class QuadMode { kTextured = 0, kText = 1, kPlain = 2 };

struct UiVertex {
  float x, y, z;
  float u, v;
  uint8_t r, g, b, a;
  float mode;
};

class Batch2D {
 public:
  Batch2D();
  ~Batch2D();
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;

  // Starts a run with the shader bound and a matrix (pixels to clip space, or a label's MVP).
  void begin(const Shader& shader, const Mat4& matrix);
  void setMatrix(const Mat4& matrix);
  // Quads that need another texture end the current run.
  void setTexture(GLuint texture);
  void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c,
            QuadMode mode, float z = 0);
  // Any four corners (top left, top right, bottom right, bottom left), for turned pictures.
  void quadCorners(const Vec2 (&p)[4], float u0, float v0, float u1, float v1, Color c, QuadMode mode);
  void rect(float x0, float y0, float x1, float y1, Color c) {
    quad(x0, y0, x1, y1, 0, 0, 1, 1, c, QuadMode::kPlain);
  }
  void flush();
  int drawCalls() const { return drawCalls_; }
  void resetStats() { drawCalls_ = 0; }
  // Runs before each draw (the font atlases upload newly made glyphs here).
  std::function<void()> beforeDraw;

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLuint texture_ = 0;
  GLint matrixLoc_ = -1;
  std::vector<UiVertex> verts_;
  size_t capacity_ = 0;  // quads the index buffer holds
  int drawCalls_ = 0;
};

}  // namespace zv::render
