#pragma once
// Which object layers collide with which (32 layers, 0..31). Everything collides by default; the
// settings file lists the pairs that do not. File format (assets/physics.json):
//   { "ignore": [[8, 9], [30, 30]], "substeps": 4 }
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

class Log;

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;

class LayerMatrix {
 public:
  LayerMatrix() { masks_.fill(kAllLayers); }
  bool collide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return true;
    return (masks_[a] >> b) & 1u;
  }
  void set(int a, int b, bool collide);
  // Bit mask of the layers that layer `a` collides with.
  uint32_t mask(int a) const { return (a >= 0 && a < kLayerCount) ? masks_[a] : kAllLayers; }

 private:
  std::array<uint32_t, kLayerCount> masks_;
};

struct PhysicsSettings {
  LayerMatrix layers;
  int substeps = 4;  // physics substeps per 0.02 s fixed step (5 ms each at 4)
};

// Reads the settings file. A missing file gives the defaults silently; a broken one is logged and
// gives the defaults. Returns false only for a broken file.
bool loadPhysicsSettings(const std::string& path, PhysicsSettings& out, Log& log);
// The same for text already read; `origin` names it in the log.
bool parsePhysicsSettings(std::string_view text, const std::string& origin, PhysicsSettings& out, Log& log);

}  // namespace zv
