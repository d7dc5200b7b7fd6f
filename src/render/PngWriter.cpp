/*
 * Checks the buffer against the image size, then lets stb_image_write, compiled privately into
 * this source file, encode four bytes per pixel.
 */
#include "render/PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace zv::render {

std::string writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  // The size_t cast comes first, so the product is not computed in int.
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return "no pixels to write";
  if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) return "cannot write " + path;
  return {};
}

}  // namespace zv::render
