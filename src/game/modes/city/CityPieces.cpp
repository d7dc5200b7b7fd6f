/*
 * Makes the simple objects the city is built from. All of them go through `object`, which parents,
 * places and records a detached object; the others then add a mesh, a collider or both.
 */
#include "game/modes/city/CityPieces.h"

#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectParts.h"

namespace zv::game::city {

GameObject& Pieces::object(std::string name, GameObject* parent, Vec3 position, Quat rotation) {
  auto o = world.makeDetached(std::move(name));
  // Parented first, so that the position and rotation set next are relative to the parent.
  if (parent) o->setParent(parent, false);
  o->setLocalPosition(position);
  o->setLocalRotation(rotation);
  // The list's handle keeps the object alive after this call, so the returned reference stays good
  // even without a parent.
  made.push_back(o);
  return *o;
}

GameObject& Pieces::box(std::string name, GameObject& parent, Vec3 position, Vec3 size, Color color,
                        bool solid, Quat rotation) {
  GameObject& o = object(std::move(name), &parent, position, rotation);
  addMesh(o, "box", size, color);
  if (solid) addCollider<BoxCollider>(o, "BoxCollider").size = size;
  return o;
}

GameObject& Pieces::pillar(std::string name, GameObject& parent, Vec3 base, float radius, float height,
                           Color color, bool solid) {
  // `base` is the foot, but the origin ends up at mid-height, and children must be placed from
  // there. The mesh takes diameters, the collider a radius.
  GameObject& o = object(std::move(name), &parent, base + Vec3{0, height * 0.5f, 0});
  addMesh(o, "cylinder", {radius * 2, height, radius * 2}, color);
  if (solid) {
    auto& c = addCollider<CylinderCollider>(o, "CylinderCollider");
    c.radius = radius;
    c.height = height;
  }
  return o;
}

GameObject& Pieces::patch(GameObject& parent, Vec3 centre, float sizeX, float sizeZ, Color color,
                          float lift) {
  GameObject& o = object("Patch", &parent, centre + Vec3{0, lift, 0});
  // Visual only: nothing collides with a patch.
  addMesh(o, "plane", {sizeX, 0.01f, sizeZ}, color).castShadows = false;
  return o;
}

GameObject& Pieces::trigger(std::string name, GameObject& parent, Vec3 centre, Vec3 size) {
  GameObject& o = object(std::move(name), &parent, centre);
  auto& c = addCollider<BoxCollider>(o, "BoxCollider");
  c.isTrigger = true;
  c.size = size;
  return o;
}

}  // namespace zv::game::city
