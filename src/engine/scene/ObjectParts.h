#pragma once
// Components added from code by the builders that lay out level content (parking props, the city):
// a mesh with its size and colour, and a collider made through the registry.
#include "engine/core/GameObject.h"
#include "engine/graphics/Graphics.h"

namespace zv {

inline MeshRenderer& addMesh(GameObject& o, const char* name, Vec3 size, Color color) {
  auto* r = o.addComponent<MeshRenderer>();
  r->mesh = name;
  r->size = size;
  r->color = color;
  return *r;
}

// Colliders are made through the registry: their Bullet parts are complete only in the physics layer.
template <typename T>
T& addCollider(GameObject& o, const char* className) {
  return *static_cast<T*>(o.addComponent(className));
}

}  // namespace zv
