#pragma once
// What the scene asks to be drawn: mesh renderers with materials, cameras, the sun, 3D text labels
// and the full-screen blur. These are plain components so everything runs headless; the renderer in
// src/render draws them, and the visibility system tells components when a camera sees them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace zv {

// Colour, main texture and texture offset. Renderers that name the same material share it, so one
// colour change shows on all of them (a slot marking made of several pieces).
struct Material {
  Color color = Color::white();
  std::string texture;             // texture name known to the renderer; empty: plain colour
  float offsetX = 0, offsetY = 0;  // main texture offset, in texture repeats
  float tilingX = 1, tilingY = 1;
  float emission = 0;        // 0..1: lights, signs
  bool transparent = false;  // glass
  // m: the texture laid by world position, one repeat every so many metres (ground, walls), so
  // that slabs of any size show it at one scale and meet without a seam; 0: by the mesh's own UVs.
  float worldTile = 0;
};

class MeshRenderer final : public Component {
 public:
  // Meshes built in code: "box", "cylinder", "sphere", "plane", "wedge", "capsule", "carbody",
  // "wheel", "cone". The mesh fills `size` (metres) centred on the object.
  std::string mesh = "box";
  Vec3 size{1, 1, 1};    // m
  std::string material;  // shared material name; empty: this renderer's own
  Color color = Color::white();
  std::string texture;
  float offsetX = 0, offsetY = 0;
  float tilingX = 1, tilingY = 1;  // texture repeats across the mesh (a 200 m ground wants many)
  float emission = 0;
  bool transparent = false;
  float worldTile = 0;  // m per texture repeat laid by world position (Material::worldTile)
  bool castShadows = true;
  bool visible = false;  // seen by the drawing camera (kept by the visibility system)

  // The material this renderer draws with: the shared one when named, else its own. The colour,
  // texture and offset fields above are the look it starts with; change the material at run time.
  Material& mat();
  const Material& mat() const { return const_cast<MeshRenderer*>(this)->mat(); }

  // Draws with `other`'s material from now on, whatever either changes in it later: a part of a
  // body that takes the body's paint and texture.
  void drawWith(MeshRenderer& other) {
    other.mat();
    material_ = other.material_;
  }

  void awake() override;

  static void describe(ClassBuilder<MeshRenderer>& b) {
    b.field("mesh", &MeshRenderer::mesh);
    b.field("size", &MeshRenderer::size);
    b.field("material", &MeshRenderer::material);
    b.field("color", &MeshRenderer::color);
    b.field("texture", &MeshRenderer::texture);
    b.field("offsetX", &MeshRenderer::offsetX);
    b.field("offsetY", &MeshRenderer::offsetY);
    b.field("tilingX", &MeshRenderer::tilingX);
    b.field("tilingY", &MeshRenderer::tilingY);
    b.field("emission", &MeshRenderer::emission).range(0, 1);
    b.field("transparent", &MeshRenderer::transparent);
    b.field("worldTile", &MeshRenderer::worldTile).min(0);
    b.field("castShadows", &MeshRenderer::castShadows);
    b.field("visible", &MeshRenderer::visible);
  }

 private:
  friend class VisibilitySystem;
  std::shared_ptr<Material> material_;
  uint32_t visibilitySlot_ = ~0u;  // its record in the visibility pass
};

// A camera; the active camera with the highest depth draws (and decides visibility).
class Camera final : public Component {
 public:
  float fov = 60;         // vertical, degrees
  float nearClip = 0.1f;  // m
  float farClip = 800;    // m
  int depth = 0;
  bool orthographic = false;
  float orthoSize = 50;  // half height, m (overhead map views)
  Color clearColor{0.55f, 0.7f, 0.9f, 1};

  static void describe(ClassBuilder<Camera>& b) {
    b.field("fov", &Camera::fov).range(1, 179);
    b.field("nearClip", &Camera::nearClip).min(0.001);
    b.field("farClip", &Camera::farClip).min(0.01);
    b.field("depth", &Camera::depth);
    b.field("orthographic", &Camera::orthographic);
    b.field("orthoSize", &Camera::orthoSize).min(0.01);
    b.field("clearColor", &Camera::clearColor);
  }
};

// The sun: a directional light along the object's forward axis.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  bool shadows = true;
  static void describe(ClassBuilder<Light>& b) {
    b.field("color", &Light::color);
    b.field("intensity", &Light::intensity).min(0);
    b.field("shadows", &Light::shadows);
  }
};

// Text drawn in the world (licence plates, course signs), on the object's local XY plane, read from +z.
class TextLabel3D : public Component {
 public:
  std::string text;  // the English form; drawn in the language shown (StringTable.h)
  Color color = Color::black();
  float height = 0.1f;    // m, letter height
  bool translate = true;  // false: shown exactly as held (a plate)
  static void describe(ClassBuilder<TextLabel3D>& b) {
    b.field("text", &TextLabel3D::text);
    b.field("translate", &TextLabel3D::translate);
    b.field("color", &TextLabel3D::color);
    b.field("height", &TextLabel3D::height).min(0.001);
  }
};

// The full-screen blur effect of a camera; drawn while the component is enabled and its object shown.
class BlurEffect : public Component {
 public:
  float radius = 8;  // reference pixels
  bool on = false;
  static void describe(ClassBuilder<BlurEffect>& b) {
    b.field("radius", &BlurEffect::radius).min(0);
    b.field("on", &BlurEffect::on);
    b.op("enable", [](BlurEffect& e) { e.on = true; });
    b.op("disable", [](BlurEffect& e) { e.on = false; });
  }
};

// Shared materials by name, for one engine.
class MaterialLibrary {
 public:
  std::shared_ptr<Material> get(const std::string& name);
  bool has(const std::string& name) const { return materials_.count(name) > 0; }
  void clear() { materials_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<Material>> materials_;
};

void registerGraphicsClasses(Registry& registry);

}  // namespace zv
