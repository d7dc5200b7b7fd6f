/*
 * Keeps pictures in a map from handle to pixels and version, where an unknown or released handle
 * simply finds nothing.
 */
#include "engine/graphics/RuntimeTextures.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {
constexpr int kMaxSide = 4096;  // pixels
}

TextureHandle RuntimeTextures::create(int width, int height) {
  Entry e;
  // Sides are forced into range, so create(0, 5000) makes a picture of 1 × 4096.
  e.pixels.width = std::clamp(width, 1, kMaxSide);
  e.pixels.height = std::clamp(height, 1, kMaxSide);
  e.pixels.rgba.assign(static_cast<size_t>(e.pixels.width) * e.pixels.height * 4, 0);
  e.pixels.repeat = false;
  TextureHandle h = next_++;
  entries_.emplace(h, std::move(e));
  return h;
}

bool RuntimeTextures::replace(TextureHandle handle, TextureData pixels) {
  auto it = entries_.find(handle);
  if (it == entries_.end()) return false;
  // The buffer must hold exactly four values per pixel, 24 for 2 × 3; a refused picture leaves the
  // old pixels and version untouched.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4)
    return false;
  it->second.pixels = std::move(pixels);
  ++it->second.version;
  return true;
}

void RuntimeTextures::release(TextureHandle handle) {
  if (entries_.erase(handle)) ++releases_;
}

// The pointer holds until this handle is released; adding other pictures does not move the entry.
const RuntimeTextures::Entry* RuntimeTextures::find(TextureHandle handle) const {
  auto it = entries_.find(handle);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace zv
