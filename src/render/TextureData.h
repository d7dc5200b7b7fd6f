#pragma once
// Texture pixels on the CPU: the named textures built in code, image files (decoded by the
// engine's decoder), and the placeholder that stands in for anything that cannot be had.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/ImageDecode.h"

namespace zv::render {

using zv::decodeImage;
using zv::kMaxTexturePixels;
using zv::TextureData;

// A texture built in code: "checker", "asphalt", "grass", "concrete", "stripes", "arrow", "noise",
// "steeringwheel", "circle", "white", "placeholder". False for any other name.
bool buildProceduralTexture(const std::string& name, TextureData& out);
const std::vector<std::string>& proceduralTextureNames();

// Reads and decodes a file.
bool loadImageFile(const std::string& path, TextureData& out, std::string& error);

// Magenta and black squares: unmistakably "this texture is missing".
TextureData placeholderTexture();

}  // namespace zv::render
