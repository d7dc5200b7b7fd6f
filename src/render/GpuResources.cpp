/*
 * Copies shapes and pixels from main memory into OpenGL objects and hands out references to them
 * from maps, so a repeated request costs one lookup. A mesh goes from buildMesh through
 * uploadMesh; a texture becomes a chain of levels and goes through uploadLevels. The builder
 * thread only fills built_ with pixels and makes no OpenGL calls, and whoever reads built_ joins
 * it first. Uploads, deletions and both destructors need the context current.
 */
#include "render/GpuResources.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/graphics/RuntimeTextures.h"

namespace zv::render {

GpuMesh uploadMesh(const MeshData& data) {
  GpuMesh m;
  gl::GenVertexArrays(1, &m.vao);
  gl::GenBuffers(1, &m.vbo);
  gl::GenBuffers(1, &m.ibo);
  gl::BindVertexArray(m.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding along with the attribute pointers, so it has to be made
  // while m.vao is bound and left in place until m.vao is unbound.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, px)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, nx)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  gl::EnableVertexAttribArray(3);
  // GL_TRUE scales bytes to 0..1: kPainted 255 reaches the shader as 1.0, kSelfLit 128 as about
  // 0.502.
  gl::VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, r)));
  gl::BindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  m.radius = data.radius();
  // Starting far below any shape lets a mesh lying wholly under y = 0 keep its negative top;
  // starting at 0 would hide it.
  m.top = data.vertices.empty() ? 0.0f : -1e30f;
  for (const Vertex& v : data.vertices) m.top = std::max(m.top, v.py);
  return m;
}

void releaseMesh(GpuMesh& m) {
  if (m.vao) gl::DeleteVertexArrays(1, &m.vao);
  if (m.vbo) gl::DeleteBuffers(1, &m.vbo);
  if (m.ibo) gl::DeleteBuffers(1, &m.ibo);
  // Zeroed names make a second release do nothing.
  m = {};
}

MeshCache::~MeshCache() {
  for (auto* meshes : {&meshes_, &farMeshes_})
    for (auto& [name, m] : *meshes) releaseMesh(m);
}

// Each detail has its own map, so a box asked for at both is uploaded twice. The reference
// outlives later insertions, since unordered_map does not move its elements when it grows.
const GpuMesh& MeshCache::get(const std::string& name, Detail detail) {
  auto& meshes = detail == Detail::Far ? farMeshes_ : meshes_;
  auto it = meshes.find(name);
  if (it != meshes.end()) return it->second;
  MeshData data;
  // buildMesh has to run first, as it fills data with the box even when it returns false. Only
  // Full logs, so a name drawn at both details gives one line.
  if (!buildMesh(name, data, detail) && detail == Detail::Full)
    log_.write("render", "unknown mesh \"" + name + "\", drawn as a box");
  return meshes.emplace(name, uploadMesh(data)).first->second;
}

// Ends only at 1 × 1, so halfSize must hold a side at 1 while the other shrinks: 4 × 1, 2 × 1, 1 ×
// 1.
std::vector<TextureData> mipChain(TextureData base) {
  std::vector<TextureData> levels;
  levels.push_back(std::move(base));
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(halfSize(levels.back()));
  return levels;
}

// Needs at least one level; size and wrapping come from the first. The texture stays bound on the
// active unit.
GpuTexture uploadLevels(const std::vector<TextureData>& levels) {
  GpuTexture t;
  const TextureData& data = levels.front();
  t.width = data.width;
  t.height = data.height;
  gl::GenTextures(1, &t.id);
  gl::BindTexture(GL_TEXTURE_2D, t.id);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < levels.size(); ++i)
    gl::TexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, levels[i].rgba.data());
  GLint wrap = data.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A mipmap filter on a lone level larger than 1 × 1 would leave the texture incomplete, and it
  // would not sample properly.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  return t;
}

GpuTexture uploadTexture(const TextureData& data, bool mipmaps) {
  // The mipmaps are made here, not by glGenerateMipmap: the software driver makes those with its
  // blitter, whose shaders it compiles on first use, 75 ms in the frame a scene's first textured
  // mesh appears.
  return mipmaps ? uploadLevels(mipChain(data)) : uploadLevels({data});
}

// builder_ is the last member, so built_ already exists when the job starts writing to it.
TextureCache::TextureCache(Log& log, std::string assetsDir)
    : log_(log), assetsDir_(std::move(assetsDir)), builder_([this] {
        // With their mipmaps, so that the frame that first shows one only uploads it.
        for (const auto* names : {&proceduralTextureNames(), &bodyTextureNames(), &surfaceTextureNames()})
          for (const std::string& name : *names) {
            TextureData data;
            buildProceduralTexture(name, data);
            built_[name] = mipChain(std::move(data));
          }
      }) {}

TextureCache::~TextureCache() {
  if (builder_.joinable()) builder_.join();
  for (auto& [name, t] : textures_)
    if (t.id) gl::DeleteTextures(1, &t.id);
  for (auto& [handle, p] : pictures_)
    if (p.gpu.id) gl::DeleteTextures(1, &p.gpu.id);
}

const GpuTexture& TextureCache::picture(const RuntimeTextures* pictures, int handle) {
  // Sweeps only when the release count has moved; one sweep covers however many releases happened
  // since.
  if (pictures && pictures->releases() != seenReleases_) {
    seenReleases_ = pictures->releases();
    for (auto it = pictures_.begin(); it != pictures_.end();) {
      if (pictures->find(it->first)) {
        ++it;
        continue;
      }
      if (it->second.gpu.id) gl::DeleteTextures(1, &it->second.gpu.id);
      it = pictures_.erase(it);
    }
  }
  const RuntimeTextures::Entry* e = pictures ? pictures->find(handle) : nullptr;
  if (!e) return get("placeholder");
  // A new handle starts with id 0 and version 0, so its first upload relies on the entry's version
  // not being 0.
  Picture& p = pictures_[handle];
  if (p.version != e->version) {
    if (p.gpu.id) gl::DeleteTextures(1, &p.gpu.id);
    // UI pictures are drawn near their own size: no mipmaps.
    p.gpu = uploadTexture(e->pixels, false);
    p.version = e->version;
  }
  return p.gpu;
}

const GpuTexture& TextureCache::get(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  // Ends the builder's writes before built_ is read. The first miss waits for the whole set,
  // whatever its name; names already in textures_ return above without waiting.
  if (builder_.joinable()) builder_.join();
  TextureData data;
  if (auto made = built_.find(name); made != built_.end()) {
    GpuTexture t = uploadLevels(made->second);
    // Frees the pixels; later calls find the name in textures_.
    built_.erase(made);
    return textures_.emplace(name, t).first->second;
  }
  if (!buildProceduralTexture(name, data)) {
    namespace fs = std::filesystem;
    std::string error;
    bool ok = false;
    // Only plain file names: a texture name never reaches outside the textures folder.
    bool plain = !name.empty() && name.find("..") == std::string::npos && name.find('/') == std::string::npos;
    fs::path dir = fs::path(assetsDir_) / "textures";
    // "brick" tries brick, brick.png, then brick.jpg. The first file that exists decides: if it
    // fails to load, the others are not tried.
    for (const char* ext : {"", ".png", ".jpg"}) {
      fs::path p = dir / (name + ext);
      std::error_code ec;
      if (plain && fs::is_regular_file(p, ec)) {
        ok = loadImageFile(p.string(), data, error);
        break;
      }
    }
    if (!ok) {
      log_.write("render", "texture \"" + name + "\": " + (error.empty() ? "not found" : error) +
                               "; using the placeholder");
      // Stored under the requested name, so the disk is not searched again for it.
      data = placeholderTexture();
    }
  }
  return textures_.emplace(name, uploadTexture(data, true)).first->second;
}

// Overwrites the element in place, so references from get() see the new texture, while a copied id
// goes stale.
void TextureCache::put(const std::string& name, const TextureData& data) {
  auto it = textures_.find(name);
  if (it != textures_.end() && it->second.id) gl::DeleteTextures(1, &it->second.id);
  textures_[name] = uploadTexture(data, true);
}

}  // namespace zv::render
