/*
 * Resolves the OpenGL entry points at run time through the caller's lookup and adapts desktop code
 * to OpenGL ES. load() runs first, with a context current: it fills the function pointers and sets
 * the ES flag that standIn() and shaderSource() depend on. Until then the pointers are null and
 * shader sources pass through unchanged.
 */
#include "render/Gl.h"

namespace zv::render::gl {

#define ZV_GL_DEFINE(type, name) type name = nullptr;
ZV_GL_FUNCTIONS(ZV_GL_DEFINE)
#undef ZV_GL_DEFINE

namespace {

bool es = false;

constexpr const char* kDesktopHeader = "#version 330 core";
constexpr const char* kEsHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;";

// ES stand-ins for desktop entry points it does not have.
PFNGLDRAWBUFFERSPROC drawBuffers = nullptr;
PFNGLCLEARDEPTHFPROC clearDepthf = nullptr;
void APIENTRY drawBufferOnEs(GLenum buffer) {
  drawBuffers(1, &buffer);
}
void APIENTRY clearDepthOnEs(GLdouble depth) {
  clearDepthf(static_cast<GLfloat>(depth));
}

// A failed lookup falls through to null, so load() reports the desktop name, such as
// "glDrawBuffer".
void* standIn(const char* name, GetProc getProc) {
  if (!es) return nullptr;
  std::string n = name;
  if (n == "glDrawBuffer" && (drawBuffers = reinterpret_cast<PFNGLDRAWBUFFERSPROC>(getProc("glDrawBuffers"))))
    return reinterpret_cast<void*>(&drawBufferOnEs);
  if (n == "glClearDepth" && (clearDepthf = reinterpret_cast<PFNGLCLEARDEPTHFPROC>(getProc("glClearDepthf"))))
    return reinterpret_cast<void*>(&clearDepthOnEs);
  return nullptr;
}

}  // namespace

const char* load(GetProc getProc) {
  GetString = reinterpret_cast<PFNGLGETSTRINGPROC>(getProc("glGetString"));
  if (!GetString) return "glGetString";
  const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
  // A prefix test: "OpenGL ES 3.2" matches, "3.3.0" does not, and a null version counts as
  // desktop.
  es = version && std::string(version).rfind("OpenGL ES", 0) == 0;
#define ZV_GL_LOAD(type, name)                                            \
  name = reinterpret_cast<type>(getProc("gl" #name));                     \
  if (!name) name = reinterpret_cast<type>(standIn("gl" #name, getProc)); \
  if (!name) return "gl" #name;
  ZV_GL_FUNCTIONS(ZV_GL_LOAD)
#undef ZV_GL_LOAD
  return nullptr;
}

bool isEs() {
  return es;
}

std::string shaderSource(const char* source) {
  std::string s = source;
  // The header must start at the very first character; its 17 characters are swapped and the
  // newline after them stays.
  if (!es || s.rfind(kDesktopHeader, 0) != 0) return s;
  return kEsHeader + s.substr(std::string(kDesktopHeader).size());
}

}  // namespace zv::render::gl
