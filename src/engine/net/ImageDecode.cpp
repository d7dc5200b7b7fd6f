#include "engine/net/ImageDecode.h"

#include <algorithm>
#include <utility>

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

namespace {

// The decoder trusts a JPEG's Huffman table: sixteen counts that may add up to 4080 codes, written
// into room for 256, which lets a downloaded picture write past the decoder's own memory. Such a
// table is refused here, before the decoder sees the file. Every table marker in the file is read
// as the decoder reads one, wherever it stands, so no way of walking the segments can reach one that
// was not (a valid file holds no such bytes elsewhere; coded data stuffs every 0xFF): the decoder
// goes on reading tables while the segment's length says more are left, even past where the next
// segment starts, and reads zeros past the end of the file.
bool jpegTablesFit(const uint8_t* b, size_t n) {
  if (n < 2 || b[0] != 0xFF) return true;  // not a JPEG
  auto at = [&](size_t i) -> unsigned { return i < n ? b[i] : 0u; };
  for (size_t i = 0; i + 1 < n; ++i) {
    if (b[i] != 0xFF || b[i + 1] != 0xC4) continue;
    long left = static_cast<long>(at(i + 2) << 8 | at(i + 3)) - 2;
    size_t p = i + 4;
    while (left > 0 && p < n) {
      ++p;  // table class and id
      size_t codes = 0;
      for (int k = 0; k < 16; ++k) codes += at(p++);
      if (codes > 256) return false;
      p += codes;
      left -= 17 + static_cast<long>(codes);
    }
  }
  return true;
}

}  // namespace

bool decodeImage(const uint8_t* bytes, size_t size, TextureData& out, std::string& error, int64_t maxPixels,
                 int maxSide) {
  if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    error = "empty image";
    return false;
  }
  if (!jpegTablesFit(bytes, size)) {
    error = "not an image: a JPEG Huffman table with more codes than it can hold";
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

namespace zv {

void shrinkToFit(TextureData& image, int maxSide) {
  const int w = image.width, h = image.height;
  if (maxSide <= 0 || (w <= maxSide && h <= maxSide) || w <= 0 || h <= 0) return;
  const double scale = static_cast<double>(maxSide) / std::max(w, h);
  const int tw = std::max(1, static_cast<int>(w * scale + 0.5)),
            th = std::max(1, static_cast<int>(h * scale + 0.5));
  // Sums per target pixel: every source pixel is read once.
  std::vector<uint64_t> sums(static_cast<size_t>(tw) * th * 4, 0);
  std::vector<uint32_t> counts(static_cast<size_t>(tw) * th, 0);
  for (int y = 0; y < h; ++y) {
    const int ty = static_cast<int>(static_cast<int64_t>(y) * th / h);
    for (int x = 0; x < w; ++x) {
      const int tx = static_cast<int>(static_cast<int64_t>(x) * tw / w);
      const size_t t = static_cast<size_t>(ty) * tw + tx;
      const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
      for (int c = 0; c < 4; ++c) sums[t * 4 + c] += p[c];
      ++counts[t];
    }
  }
  std::vector<uint8_t> out(sums.size());
  for (size_t t = 0; t < counts.size(); ++t)
    for (int c = 0; c < 4; ++c)
      out[t * 4 + c] = static_cast<uint8_t>(counts[t] ? sums[t * 4 + c] / counts[t] : 0);
  image.width = tw;
  image.height = th;
  image.rgba = std::move(out);
}

}  // namespace zv
