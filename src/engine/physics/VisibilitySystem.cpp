/*
 * Each late step tests the renderers' bounding spheres against the drawing camera's frustum and
 * tells objects whose renderer became visible or hidden. lateStep asks drawingCamera for the
 * camera, which first brings the cached lists up to date through refreshLists; frustumOf then
 * turns the camera into a Frustum. bounds_ runs parallel to renderers_ by index, so the two must
 * be cleared and sized together.
 */
#include "engine/physics/VisibilitySystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"

namespace zv {

namespace {
struct Frustum {
  Vec3 eye, right, up, forward;
  float nearClip, farClip;
  bool ortho;
  float halfW, halfH;            // ortho half extents, m
  float cosV, sinV, cosH, sinH;  // perspective half angles
  // A sphere is dropped only when it lies wholly beyond one plane. With a 90 degree field of view,
  // y = 12 at z = 10 is 0.707 * 12 - 0.707 * 10 = 1.41 outside, so radius 2 is seen and radius 1
  // is not.
  bool sees(Vec3 center, float radius) const {
    Vec3 d = center - eye;
    float z = dot(d, forward), x = dot(d, right), y = dot(d, up);
    if (z < nearClip - radius || z > farClip + radius) return false;
    if (ortho) return std::abs(x) <= halfW + radius && std::abs(y) <= halfH + radius;
    // Signed distance outside each side plane through the eye.
    if (std::abs(y) * cosV - z * sinV > radius) return false;
    if (std::abs(x) * cosH - z * sinH > radius) return false;
    return true;
  }
};

Frustum frustumOf(const Camera& cam) {
  const GameObject& o = cam.object();
  Quat r = o.rotation();
  Frustum f;
  f.eye = o.position();
  f.right = r.rotate({1, 0, 0});
  f.up = r.rotate({0, 1, 0});
  f.forward = r.rotate({0, 0, 1});
  f.nearClip = cam.nearClip;
  f.farClip = cam.farClip;
  f.ortho = cam.orthographic;
  float aspect = Input::kReferenceWidth / Input::kReferenceHeight;
  f.halfH = cam.orthoSize;
  f.halfW = cam.orthoSize * aspect;
  float v = cam.fov * 0.5f * kDegToRad;
  // The aspect ratio scales the tangent, not the angle: 30 degrees at 16:9 gives atan(0.577 *
  // 1.778), about 45.7 degrees.
  float h = std::atan(std::tan(v) * aspect);
  f.cosV = std::cos(v), f.sinV = std::sin(v), f.cosH = std::cos(h), f.sinH = std::sin(h);
  return f;
}

}  // namespace

void VisibilitySystem::refreshLists() const {
  const World& world = engine_.world();
  // The lists hold raw pointers, so they rely on the generation changing whenever components come
  // or go.
  if (listsGeneration_ == world.componentGeneration()) return;
  listsGeneration_ = world.componentGeneration();
  renderers_.clear();
  cameras_.clear();
  bounds_.clear();
  for (auto& o : world.objects())
    for (auto& c : o->components()) {
      if (auto* r = dynamic_cast<MeshRenderer*>(c.get()))
        renderers_.push_back(r);
      else if (auto* cam = dynamic_cast<Camera*>(c.get()))
        cameras_.push_back(cam);
    }
}

Camera* VisibilitySystem::drawingCamera() const {
  refreshLists();
  Camera* best = nullptr;
  for (Camera* cam : cameras_) {
    const GameObject& o = cam->object();
    if (!o.activeInHierarchy() || o.removalPending() || !cam->enabled()) continue;
    // On equal depth the earlier camera in scene order stays.
    if (!best || cam->depth > best->depth) best = cam;
  }
  return best;
}

void VisibilitySystem::lateStep() {
  Camera* cam = drawingCamera();
  Frustum f{};
  if (cam) f = frustumOf(*cam);
  changed_.clear();
  bounds_.resize(renderers_.size());
  for (size_t i = 0; i < renderers_.size(); ++i) {
    MeshRenderer* r = renderers_[i];
    const GameObject& o = r->object();
    bool seen = false;
    if (cam && r->enabled() && !r->destroyed() && o.activeInHierarchy()) {
      Bounds& b = bounds_[i];
      if (b.version != o.worldVersion() || !(b.size == r->size)) {
        Vec3 s = o.lossyScale();
        Vec3 e{r->size.x * s.x, r->size.y * s.y, r->size.z * s.z};
        // Half the scaled box's diagonal covers it at any rotation: 2 x 2 x 1 gives 0.5 * 3 = 1.5.
        b = {o.worldVersion(), r->size, 0.5f * e.length()};
      }
      seen = f.sees(o.position(), b.radius);
    }
    if (seen != r->visible) {
      r->visible = seen;
      changed_.push_back(r);
    }
  }
  // Told after the walk: handlers may show, hide or make objects.
  for (auto* r : changed_) {
    GameObject& o = r->object();
    const auto& comps = o.components();
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      if (!c->awoken() || !c->enabled()) continue;
      if (r->visible)
        c->onBecameVisible();
      else
        c->onBecameInvisible();
    }
  }
}

}  // namespace zv
