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

// Lays a texture on an object's mesh by world position, one repeat every `tile` metres
// (Material::worldTile); before its first frame, as the look is taken then.
inline MeshRenderer& laySurface(GameObject& o, const char* texture, float tile) {
  auto* r = o.getComponent<MeshRenderer>();
  r->texture = texture;
  r->worldTile = tile;
  return *r;
}

// Colliders are made through the registry: their Bullet parts are complete only in the physics layer.
template <typename T>
T& addCollider(GameObject& o, const char* className) {
  return *static_cast<T*>(o.addComponent(className));
}

}  // namespace zv
