#pragma once
// Texture pixels on the CPU: the named textures built in code, PNG / JPEG files decoded with
// stb_image, and the placeholder that stands in for anything that cannot be had.
#include <cstdint>
#include <string>
#include <vector>

namespace zv::render {

struct TextureData {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4, top row first
  bool repeat = true;         // wrap (ground, stripes) or clamp (UI pictures)
};

// Images larger than this many pixels are refused: a hostile or broken file must not make the
// game allocate gigabytes.
constexpr int64_t kMaxTexturePixels = 4096 * 4096;

// A texture built in code: "checker", "asphalt", "grass", "concrete", "stripes", "arrow", "noise",
// "steeringwheel", "circle", "white", "placeholder". False for any other name.
bool buildProceduralTexture(const std::string& name, TextureData& out);
const std::vector<std::string>& proceduralTextureNames();

// The car body textures ("bodystripes", "bodyflames", ...), also reached by buildProceduralTexture.
bool buildBodyTexture(const std::string& name, TextureData& out);
const std::vector<std::string>& bodyTextureNames();

// Decodes an image file held in memory. On failure returns false and says why in `error`.
bool decodeImage(const uint8_t* bytes, size_t size, TextureData& out, std::string& error);
// Reads and decodes a file.
bool loadImageFile(const std::string& path, TextureData& out, std::string& error);

// Magenta and black squares: unmistakably "this texture is missing".
TextureData placeholderTexture();

}  // namespace zv::render
