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

// The car body textures ("bodystripes", "bodyflames", ...), also reached by buildProceduralTexture.
bool buildBodyTexture(const std::string& name, TextureData& out);
const std::vector<std::string>& bodyTextureNames();
// The world's surfaces laid by world position ("road", "gravel", "facade", ...), also reached by
// buildProceduralTexture.
bool buildSurfaceTexture(const std::string& name, TextureData& out);
const std::vector<std::string>& surfaceTextureNames();
// Reads and decodes a file.
bool loadImageFile(const std::string& path, TextureData& out, std::string& error);

// Magenta and black squares: unmistakably "this texture is missing".
TextureData placeholderTexture();

// The next mipmap level: half the size (at least one pixel), each pixel the mean of the 2 × 2 it
// covers, as a linear filter halving the picture would make it.
TextureData halfSize(const TextureData& t);

}  // namespace zv::render
