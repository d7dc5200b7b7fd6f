#include "engine/net/ImageDecode.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace zv {

bool decodeImage(const uint8_t* bytes, size_t size, TextureData& out, std::string& error, int64_t maxPixels,
                 int maxSide) {
  if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    error = "empty image";
    return false;
  }
  int w = 0, h = 0, comp = 0;
  int len = static_cast<int>(size);
  if (!stbi_info_from_memory(bytes, len, &w, &h, &comp)) {
    error = std::string("not an image: ") + stbi_failure_reason();
    return false;
  }
  bool tooWide = maxSide > 0 && (w > maxSide || h > maxSide);
  if (w <= 0 || h <= 0 || tooWide || static_cast<int64_t>(w) * h > maxPixels) {
    error = "image of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is over the limit";
    return false;
  }
  stbi_uc* px = stbi_load_from_memory(bytes, len, &w, &h, &comp, 4);
  if (!px) {
    error = std::string("image could not be decoded: ") + stbi_failure_reason();
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(px, px + static_cast<size_t>(w) * h * 4);
  out.repeat = true;
  stbi_image_free(px);
  return true;
}

TextureData placeholderImage() {
  constexpr int kSize = 64, kSquare = 8;  // pixels
  TextureData t;
  t.width = t.height = kSize;
  t.rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      bool on = (x / kSquare + y / kSquare) % 2 == 0;
      uint8_t* p = &t.rgba[(static_cast<size_t>(y) * kSize + x) * 4];
      p[0] = on ? 255 : 0;
      p[1] = 0;
      p[2] = on ? 255 : 0;
      p[3] = 255;
    }
  t.repeat = false;
  return t;
}

}  // namespace zv
