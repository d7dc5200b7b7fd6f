// Downloaded icons from anywhere: decoded as the promo screen decodes them, with the same caps. A
// picture that decodes must have the size it says and no more pixels than the cap allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/net/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zv::TextureData image;
  std::string error;
  constexpr int kMaxSide = 4096;
  if (zv::decodeImage(data, size, image, error, zv::kMaxTexturePixels, kMaxSide)) {
    bool sane = image.width > 0 && image.height > 0 && image.width <= kMaxSide && image.height <= kMaxSide &&
                image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    if (!sane) std::abort();
  }
  return 0;
}
