/*
 * Holds the one definition of each GL function pointer, null until load() looks it up by name,
 * stopping at the first failure.
 */
#include "render/Gl.h"

namespace zv::render::gl {

#define ZV_GL_DEFINE(type, name) type name = nullptr;
ZV_GL_FUNCTIONS(ZV_GL_DEFINE)
#undef ZV_GL_DEFINE

const char* load(GetProc getProc) {
#define ZV_GL_LOAD(type, name)                        \
  name = reinterpret_cast<type>(getProc("gl" #name)); \
  if (!name) return "gl" #name;
  ZV_GL_FUNCTIONS(ZV_GL_LOAD)
#undef ZV_GL_LOAD
  return nullptr;
}

}  // namespace zv::render::gl
