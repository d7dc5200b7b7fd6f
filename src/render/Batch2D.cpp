/*
 * Collects quads as vertices in memory and sends them to OpenGL in one indexed draw when something
 * forces the run to end. Callers go through begin(), then setTexture() and the quad calls, and
 * finish with flush(). A changed texture, a new matrix or a full index buffer flushes by itself;
 * other state, such as a clip rect, is not tracked here, so callers flush before changing it.
 */
#include "render/Batch2D.h"

#include <cstddef>

namespace zv::render {

namespace {
// Clamps first, then adds 0.5 so the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ch(float v) {
  return static_cast<uint8_t>(clampTo(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
constexpr size_t kMaxQuads = 16384;  // per draw; a longer run is split
}  // namespace

// Needs a current GL context, as does the destructor.
Batch2D::Batch2D() {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vbo_);
  gl::GenBuffers(1, &ibo_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  auto at = [](size_t o) { return reinterpret_cast<const void*>(o); };
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, x)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, u)));
  gl::EnableVertexAttribArray(2);
  // GL_TRUE scales the colour bytes to 0..1 for the shader.
  gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, r)));
  gl::EnableVertexAttribArray(3);
  gl::VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, mode)));
  std::vector<uint32_t> idx;
  idx.reserve(kMaxQuads * 6);
  // Two triangles share each quad's diagonal: quad 1 gets the indices 4, 5, 6, 4, 6, 7. The
  // pattern never changes, so it is uploaded just once.
  for (uint32_t q = 0; q < kMaxQuads; ++q)
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + i);
  // The vertex array records this binding, so it must happen while vao_ is bound; flush() then
  // only has to bind vao_.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
  gl::BindVertexArray(0);
  capacity_ = kMaxQuads;
  verts_.reserve(4096);
}

Batch2D::~Batch2D() {
  gl::DeleteVertexArrays(1, &vao_);
  gl::DeleteBuffers(1, &vbo_);
  gl::DeleteBuffers(1, &ibo_);
}

// Drops quads still queued, so a previous run must have been flushed.
void Batch2D::begin(const Shader& shader, const Mat4& matrix) {
  verts_.clear();
  shader.use();
  matrixLoc_ = shader.uniform("uMatrix");
  gl::Uniform1i(shader.uniform("uTex"), 0);
  gl::UniformMatrix4fv(matrixLoc_, 1, GL_FALSE, matrix.m);
  texture_ = 0;
}

void Batch2D::setMatrix(const Mat4& matrix) {
  // Queued quads were placed for the old matrix and must be drawn before it changes. The uniform
  // call acts on the bound program, so the shader from begin() must still be in use.
  flush();
  gl::UniformMatrix4fv(matrixLoc_, 1, GL_FALSE, matrix.m);
}

void Batch2D::setTexture(GLuint texture) {
  if (texture == texture_) return;
  flush();
  texture_ = texture;
}

void Batch2D::quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c,
                   QuadMode mode, float z) {
  if (verts_.size() / 4 >= capacity_) flush();
  uint8_t r = ch(c.r), g = ch(c.g), b = ch(c.b), a = ch(c.a);
  float m = static_cast<float>(mode);
  verts_.push_back({x0, y0, z, u0, v0, r, g, b, a, m});
  verts_.push_back({x1, y0, z, u1, v0, r, g, b, a, m});
  verts_.push_back({x1, y1, z, u1, v1, r, g, b, a, m});
  verts_.push_back({x0, y1, z, u0, v1, r, g, b, a, m});
}

void Batch2D::quadCorners(const Vec2 (&p)[4], float u0, float v0, float u1, float v1, Color c,
                          QuadMode mode) {
  if (verts_.size() / 4 >= capacity_) flush();
  uint8_t r = ch(c.r), g = ch(c.g), b = ch(c.b), a = ch(c.a);
  float m = static_cast<float>(mode);
  verts_.push_back({p[0].x, p[0].y, 0, u0, v0, r, g, b, a, m});
  verts_.push_back({p[1].x, p[1].y, 0, u1, v0, r, g, b, a, m});
  verts_.push_back({p[2].x, p[2].y, 0, u1, v1, r, g, b, a, m});
  verts_.push_back({p[3].x, p[3].y, 0, u0, v1, r, g, b, a, m});
}

void Batch2D::flush() {
  if (verts_.empty()) return;
  // The hook may upload textures and so alter the binding, hence it runs before the texture is
  // bound.
  if (beforeDraw) beforeDraw();
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each run, so the driver never waits on the buffer the last draw still reads.
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(UiVertex)), verts_.data(),
                 GL_STREAM_DRAW);
  // Four vertices make six indices: 10 quads are 40 vertices and 60 indices.
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(verts_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
  gl::BindVertexArray(0);
  ++drawCalls_;
  verts_.clear();
}

}  // namespace zv::render
