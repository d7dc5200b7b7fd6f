#pragma once
// Image bytes into pixels, with stb_image. Lives below the renderer so that code which downloads
// pictures (and runs headless) can decode them and know their size without a GPU.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

struct TextureData {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4, top row first
  bool repeat = true;         // wrap (ground, stripes) or clamp (UI pictures)
};

// Images larger than this many pixels are refused: a hostile or broken file must not make the
// game allocate gigabytes.
constexpr int64_t kMaxTexturePixels = 4096 * 4096;

// Decodes a PNG, JPEG, BMP or TGA held in memory. On failure returns false, leaves `out` as it was
// and says why in `error`. Images over `maxPixels` in all, or over `maxSide` pixels wide or high
// (0: no limit), are refused before any pixel is decoded.
bool decodeImage(const uint8_t* bytes, size_t size, TextureData& out, std::string& error,
                 int64_t maxPixels = kMaxTexturePixels, int maxSide = 0);

// Makes an image larger than `maxSide` either way that size at most (keeping its shape), each pixel the
// average of the pixels it covers; a smaller image is left as it is. A picture is kept at the size it is
// drawn, not the size it came in.
void shrinkToFit(TextureData& image, int maxSide);

// Magenta and black squares: unmistakably "this picture could not be had".
TextureData placeholderImage();

}  // namespace zv
