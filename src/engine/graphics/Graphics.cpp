/*
 * Gives each mesh renderer its material, shared by name through the library or private when
 * unnamed, and registers the graphics classes by name.
 */
#include "engine/graphics/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Sky.h"

namespace zv {

std::shared_ptr<Material> MaterialLibrary::get(const std::string& name) {
  auto& m = materials_[name];
  if (!m) m = std::make_shared<Material>();
  return m;
}

void MeshRenderer::awake() {
  mat();
}

Material& MeshRenderer::mat() {
  if (material_) return *material_;
  // Filled by position, so the order must match Material's members.
  Material look{color, texture, offsetX, offsetY, tilingX, tilingY, emission, transparent, worldTile};
  if (material.empty()) {
    material_ = std::make_shared<Material>(look);
  } else {
    // The first renderer to name a material gives it its look.
    bool fresh = !engine().materials().has(material);
    material_ = engine().materials().get(material);
    if (fresh) *material_ = look;
  }
  return *material_;
}

void registerGraphicsClasses(Registry& registry) {
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
  registry.add<TextLabel3D>("TextLabel3D");
  registry.add<BlurEffect>("BlurEffect");
  registry.add<Sky>("Sky");
}

}  // namespace zv
