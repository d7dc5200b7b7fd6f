#pragma once
// Pictures made while the game runs (downloaded icons): pixels kept on the CPU under a handle, so
// game code never sees the GPU and headless runs still know every picture's size. The renderer
// uploads a handle's pixels on first use and again whenever its version changes, and lets go of
// the GPU copy once the handle is released. Handles are never reused, so a stale one finds nothing.
#include <cstdint>
#include <unordered_map>

#include "engine/core/EngineSystem.h"
#include "engine/net/ImageDecode.h"

namespace zv {

using TextureHandle = int32_t;  // 0: no picture

class RuntimeTextures : public EngineSystem {
 public:
  struct Entry {
    TextureData pixels;
    uint32_t version = 1;  // bumped by every change of the pixels
  };

  // A new picture of `width` × `height` transparent black pixels.
  TextureHandle create(int width, int height);
  // Replaces a picture's pixels (its size follows them). False for an unknown handle.
  bool replace(TextureHandle handle, TextureData pixels);
  void release(TextureHandle handle);
  const Entry* find(TextureHandle handle) const;
  size_t size() const { return entries_.size(); }
  // Bumped by every release, so the renderer knows when to drop GPU copies.
  uint32_t releases() const { return releases_; }

 private:
  std::unordered_map<TextureHandle, Entry> entries_;
  TextureHandle next_ = 1;
  uint32_t releases_ = 0;
};

}  // namespace zv
