#pragma once
// Meshes and textures on the GPU, made on first use and kept by name for the renderer's life.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/BackgroundJob.h"
#include "render/Gl.h"
#include "render/MeshData.h"
#include "render/TextureData.h"

namespace zv {
class Log;
class RuntimeTextures;
}  // namespace zv

namespace zv::render {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  float radius = 0.87f;  // bounding sphere of the unit mesh
  float top = 0.5f;      // the highest y of its vertices
};

class MeshCache {
 public:
  explicit MeshCache(Log& log) : log_(log) {}
  ~MeshCache();
  // The mesh of a name; an unknown name logs once and draws as a box.
  const GpuMesh& get(const std::string& name, Detail detail = Detail::Full);

 private:
  Log& log_;
  std::unordered_map<std::string, GpuMesh> meshes_, farMeshes_;
};

GpuMesh uploadMesh(const MeshData& data);
void releaseMesh(GpuMesh& mesh);

struct GpuTexture {
  GLuint id = 0;
  int width = 0, height = 0;
};

class TextureCache {
 public:
  // Textures are built in code by name, or read from `assetsDir`/textures/NAME(.png|.jpg). Those
  // built in code are made on a thread of its own from here on (the grass alone is 5 ms of noise),
  // so that the frame a scene arrives in only uploads them. Needs no OpenGL context until get().
  TextureCache(Log& log, std::string assetsDir);
  ~TextureCache();
  // The texture of a name; anything that cannot be had logs once and gets the placeholder.
  const GpuTexture& get(const std::string& name);
  // Pixels made at run time (downloaded pictures) under a name; replaces an earlier one.
  void put(const std::string& name, const TextureData& data);
  // The GPU copy of a run-time picture, uploaded when new or changed; the placeholder for a handle
  // that is gone. GPU copies of released handles are let go here.
  const GpuTexture& picture(const RuntimeTextures* pictures, int handle);

 private:
  struct Picture {
    GpuTexture gpu;
    uint32_t version = 0;
  };
  Log& log_;
  std::string assetsDir_;
  std::unordered_map<std::string, GpuTexture> textures_;
  std::unordered_map<int, Picture> pictures_;
  uint32_t seenReleases_ = 0;
  std::unordered_map<std::string, std::vector<TextureData>> built_;  // mip chains by builder_, taken by get()
  BackgroundJob builder_;
};

GpuTexture uploadTexture(const TextureData& data, bool mipmaps);
// A picture and its halvings down to one texel, each level the next mipmap.
std::vector<TextureData> mipChain(TextureData base);
// Levels as mipmaps 0, 1, ... (one level: no mipmaps).
GpuTexture uploadLevels(const std::vector<TextureData>& levels);

}  // namespace zv::render
