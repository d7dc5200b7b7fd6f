#pragma once
// The pieces the city is made of: plain shapes with or without a collider, made detached below a
// parent; `made` keeps them alive until the whole city is adopted into the scene at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace zv::game::city {

using Made = std::vector<std::shared_ptr<GameObject>>;

struct Pieces {
  World& world;
  Made& made;

  GameObject& object(std::string name, GameObject* parent, Vec3 position, Quat rotation = {});
  // A drawn box (`size` m, centred on `position`), solid unless `solid` is false.
  GameObject& box(std::string name, GameObject& parent, Vec3 position, Vec3 size, Color color,
                  bool solid = true, Quat rotation = {});
  // A drawn upright cylinder standing on `base`, solid unless `solid` is false.
  GameObject& pillar(std::string name, GameObject& parent, Vec3 base, float radius, float height, Color color,
                     bool solid = true);
  // A flat, drawn-only patch on the ground (paint, grass, pavement), `lift` m above the street.
  GameObject& patch(GameObject& parent, Vec3 centre, float sizeX, float sizeZ, Color color, float lift);
  // A trigger box of `size` m centred on `centre`.
  GameObject& trigger(std::string name, GameObject& parent, Vec3 centre, Vec3 size);
};

}  // namespace zv::game::city
