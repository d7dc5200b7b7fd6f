#pragma once
// Collision shapes placed on scene objects. A collider on an object with a RigidBody (or below one, with
// no other body between) is part of that body; any other collider is static level geometry, which is
// expected to stay where it was placed: move it with Engine::teleport, or give it a kinematic body.
//
// A trigger collider reports overlaps (enter / stay / exit) instead of pushing things. Triggers never
// join a body's shape; a trigger below a body rides along with it.
//
// Shape fields (size, radius, center, isTrigger, ...) are read when the collider is enabled; to change
// a shape at run time, disable and enable the collider. A body's layer is its own object's layer, for
// every collider in its shape.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

class btCollisionShape;
class btCollisionObject;
class btTriangleIndexVertexArray;

namespace zv {

class PhysicsWorld;
class RigidBody;
struct PhysicsProxy;

// Smallest edge and scale a solid shape may have, m and per axis: thinner ones let bodies through.
inline constexpr float kMinSolidSize = 0.001f;

// Empty if the object's world scale is at least kMinSolidSize on every axis (a body or a solid collider
// lives there), otherwise why not. A scale of zero, or below it (mirrored), breaks the shape and the body.
std::string checkSolidScale(const GameObject& object);

class Collider : public Component {
 public:
  // Out of line, so code that makes colliders (addComponent<BoxCollider>()) needs no Bullet types.
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center;            // m, offset in the object's local frame
  float friction = 0.6f;  // Coulomb coefficient
  float restitution = 0;  // 0..1

  // The body this collider belongs to, or nullptr (static, or not yet in a physics world).
  RigidBody* attachedRigidBody() const { return body_; }

  void onEnable() override;
  void onDisable() override;

  template <typename T>
  static void describeBase(ClassBuilder<T>& b) {
    b.field("isTrigger", &Collider::isTrigger);
    b.field("center", &Collider::center);
    b.field("friction", &Collider::friction).min(0);
    b.field("restitution", &Collider::restitution).range(0, 1);
    b.check([](const T& c, std::string& field) { return c.checkLoaded(field); });
  }

  // A solid collider needs a shape with room in it, or what lands on it falls through for ever. Empty
  // when fine (see ClassInfo::check).
  virtual std::string checkLoaded(std::string& field) const;

  // Makes the Bullet shape for the given world scale (metres per local unit along each axis).
  virtual std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const = 0;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsImpl;
  PhysicsWorld* world_ = nullptr;
  RigidBody* body_ = nullptr;                      // set by the world when the collider joins a body
  std::unique_ptr<btCollisionShape> shape_;        // owned; a child of the body's compound, or standalone
  std::unique_ptr<btCollisionObject> standalone_;  // static geometry and triggers
  std::unique_ptr<PhysicsProxy> proxy_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};  // m, full edge lengths before the object's scale
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
  std::string checkLoaded(std::string& field) const override;
  static void describe(ClassBuilder<BoxCollider>& b) {
    describeBase(b);
    b.field("size", &BoxCollider::size);
  }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // m
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
  static void describe(ClassBuilder<SphereCollider>& b) {
    describeBase(b);
    b.field("radius", &SphereCollider::radius).min(0.001);
  }
};

// Axis 0 = x, 1 = y, 2 = z; `height` is the full length including both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // m
  float height = 2;     // m
  int direction = 1;
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
  static void describe(ClassBuilder<CapsuleCollider>& b) {
    describeBase(b);
    b.field("radius", &CapsuleCollider::radius).min(0.001);
    b.field("height", &CapsuleCollider::height).min(0.001);
    b.field("direction", &CapsuleCollider::direction).range(0, 2);
  }
};

class CylinderCollider : public Collider {
 public:
  float radius = 0.5f;  // m
  float height = 1;     // m
  int direction = 1;
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
  static void describe(ClassBuilder<CylinderCollider>& b) {
    describeBase(b);
    b.field("radius", &CylinderCollider::radius).min(0.001);
    b.field("height", &CylinderCollider::height).min(0.001);
    b.field("direction", &CylinderCollider::direction).range(0, 2);
  }
};

// A static triangle mesh: `vertices` are x, y, z triples (m, local), `triangles` index triples. With no
// vertices it takes the shape of the object's MeshRenderer ("box" or "plane" of its size).
// A mesh collider on a moving body is refused (logged) and ignored.
class MeshCollider : public Collider {
 public:
  std::vector<float> vertices;
  std::vector<int> triangles;
  ~MeshCollider() override;
  std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
  static void describe(ClassBuilder<MeshCollider>& b) {
    describeBase(b);
    b.field("vertices", &MeshCollider::vertices);
    b.field("triangles", &MeshCollider::triangles).min(0);
  }

 private:
  mutable std::unique_ptr<btTriangleIndexVertexArray> mesh_;
  mutable std::vector<float> scaled_;
  mutable std::vector<int> indices_;
};

}  // namespace zv
