#pragma once
// The look of an object's surface: a texture that scrolls (conveyors, water, the arrows of a
// chevron board) and a mesh that is not drawn at all (an invisible wall that still collides).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace zv {

class MeshRenderer;
struct Material;

// Scrolls its renderer's material: the main texture's horizontal offset is −0.5 × the game time
// since the app started, so every scrolling surface reads the one clock and they all move in step,
// whenever each was made.
class kaydir : public Component {
 public:
  static constexpr double kSpeed = 0.5;  // texture widths per second

  void start() override;
  void update() override;
  // Its own renderer's material (taken as it starts), or nullptr without a renderer.
  Material* mat() const;

  static void describe(ClassBuilder<kaydir>& b) {
    b.readOnly("offset", [](const kaydir& k) { return k.offset(); });
  }

 private:
  float offset() const;
  Ref<MeshRenderer> renderer_;  // held by handle: the material belongs to it
};

// Switches off the drawing of its object's meshes as it starts; the object, its colliders and
// triggers stay.
class meshdisable : public Component {
 public:
  void start() override;
};

}  // namespace zv
