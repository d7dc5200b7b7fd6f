#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <string>

#include "render/Gl.h"

namespace zv::render {

class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Compiles and links; attribute i is bound to the i-th name of `attributes` (comma separated), and
  // `defines` (whole lines) open the fragment shader. Returns an empty string or the compiler's
  // complaint.
  std::string build(const char* vertex, const char* fragment, const char* attributes,
                    const char* defines = "");
  void use() const { gl::UseProgram(program_); }
  GLint uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  GLuint program_ = 0;
};

// The shader sources.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kFullscreenVertex;
extern const char* const kBlurFragment;
extern const char* const kCopyFragment;

}  // namespace zv::render
