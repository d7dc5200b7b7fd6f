/*
 * Turns a collider's fields and the object's world scale into a Bullet shape, and explains why a
 * solid collider is too thin to use. Enabling hands the collider to the physics world and
 * disabling takes it back out. The load check and the shape builders are separate paths: the check
 * returns text, empty when all is well, while a builder returns the shape, or null when a mesh has
 * no usable geometry. The mesh builder also leaves its arrays in the collider, because Bullet goes
 * on reading them.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"

namespace zv {

// Defaulted here because the header only forward-declares the types its unique_ptr members own,
// and destroying those needs the full types.
Collider::Collider() = default;
Collider::~Collider() = default;
MeshCollider::~MeshCollider() = default;

void Collider::onEnable() {
  world_ = engine().system<PhysicsWorld>();
  if (world_) world_->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
  world_ = nullptr;
}

namespace {
// A sphere has to stay round, so it takes the largest axis: radius 0.5 at scale (1, 2, -3) becomes
// 1.5.
float absMax(Vec3 s) {
  return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}
float axisOf(Vec3 s, int axis) {
  return std::abs(axis == 0 ? s.x : (axis == 1 ? s.y : s.z));
}
// Largest scale of the two axes across a round shape's axis.
float acrossOf(Vec3 s, int axis) {
  Vec3 a{std::abs(s.x), std::abs(s.y), std::abs(s.z)};
  return axis == 0 ? std::max(a.y, a.z) : (axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y));
}
}  // namespace

namespace {
std::string vecText(Vec3 v) {
  return "[" + Value::ofNumber(v.x).describe() + ", " + Value::ofNumber(v.y).describe() + ", " +
         Value::ofNumber(v.z).describe() + "]";
}
}  // namespace

std::string checkSolidScale(const GameObject& object) {
  const Vec3 s = worldScale(object);
  // Written as "large enough" rather than "too small", so a scale that is not a number fails as
  // well.
  if (s.x >= kMinSolidSize && s.y >= kMinSolidSize && s.z >= kMinSolidSize) return {};
  return "the object's scale must be at least " + Value::ofNumber(kMinSolidSize).describe() +
         " on every axis for a body or a solid collider, got " + vecText(s);
}

std::string Collider::checkLoaded(std::string&) const {
  return isTrigger ? std::string() : checkSolidScale(object());
}

std::string BoxCollider::checkLoaded(std::string& field) const {
  if (!isTrigger && (size.x < kMinSolidSize || size.y < kMinSolidSize || size.z < kMinSolidSize)) {
    field = "size";
    return "must be at least " + Value::ofNumber(kMinSolidSize).describe() + " on every axis, got " +
           vecText(size);
  }
  return Collider::checkLoaded(field);
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 s) const {
  btVector3 half(std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f, std::abs(size.z * s.z) * 0.5f);
  auto shape = std::make_unique<btBoxShape>(half);
  // Bullet keeps the margin inside the box; thin boxes need a thinner one.
  float smallest = std::min({half.x(), half.y(), half.z()});
  // Half the smallest half extent, held between 0.001 and 0.04: a half extent of 0.5 gives 0.04,
  // one of 0.02 gives 0.01.
  shape->setMargin(std::min(0.04f, std::max(0.001f, smallest * 0.5f)));
  return shape;
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 s) const {
  return std::make_unique<btSphereShape>(radius * absMax(s));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 s) const {
  float r = radius * acrossOf(s, direction);
  // Bullet measures a capsule between the centres of its caps, so both radii come off: height 2
  // with radius 0.5 leaves 1. A capsule shorter than its two caps becomes a sphere.
  float h = std::max(0.0f, height * axisOf(s, direction) - 2 * r);
  if (direction == 0) return std::make_unique<btCapsuleShapeX>(r, h);
  if (direction == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
  return std::make_unique<btCapsuleShape>(r, h);
}

std::unique_ptr<btCollisionShape> CylinderCollider::makeShape(Vec3 s) const {
  float r = radius * acrossOf(s, direction);
  float h = height * axisOf(s, direction) * 0.5f;
  if (direction == 0) return std::make_unique<btCylinderShapeX>(btVector3(h, r, r));
  if (direction == 2) return std::make_unique<btCylinderShapeZ>(btVector3(r, r, h));
  return std::make_unique<btCylinderShape>(btVector3(r, h, r));
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 s) const {
  scaled_.clear();
  indices_.clear();
  if (vertices.empty()) {
    auto* r = object().getComponent<MeshRenderer>();
    if (!r) return nullptr;
    Vec3 h = r->size * 0.5f;
    if (r->mesh == "plane") {
      scaled_ = {-h.x, 0, -h.z, h.x, 0, -h.z, h.x, 0, h.z, -h.x, 0, h.z};
      indices_ = {0, 2, 1, 0, 3, 2};
    } else if (r->mesh == "box") {
      for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs, so corner 5 (binary 101) is +x, -y, +z; the index list
        // below relies on this numbering.
        scaled_.push_back(i & 1 ? h.x : -h.x);
        scaled_.push_back(i & 2 ? h.y : -h.y);
        scaled_.push_back(i & 4 ? h.z : -h.z);
      }
      indices_ = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    } else {
      return nullptr;
    }
  } else {
    if (vertices.size() % 3 != 0 || triangles.size() % 3 != 0 || triangles.empty()) return nullptr;
    int count = static_cast<int>(vertices.size() / 3);
    // Bullet reads vertices by index without a range check, so one bad index refuses the whole
    // mesh.
    for (int i : triangles)
      if (i < 0 || i >= count) return nullptr;
    scaled_ = vertices;
    indices_ = triangles;
  }
  for (size_t i = 0; i < scaled_.size(); i += 3) {
    scaled_[i] *= s.x;
    scaled_[i + 1] *= s.y;
    scaled_[i + 2] *= s.z;
  }
  // Bullet keeps pointers into indices_ and scaled_ instead of copying them. Both must stay
  // unchanged while the shape lives, so a shape from an earlier call must be out of use before
  // this runs again.
  mesh_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(scaled_.size() / 3), scaled_.data(), static_cast<int>(3 * sizeof(float)));
  return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

}  // namespace zv
