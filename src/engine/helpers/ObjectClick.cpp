/*
 * Turns a pointer press into a ray from the drawing camera and runs an object's bindings when the
 * physics raycast reports that object. Each frame, update looks for a press with a touch, under
 * builds the ray through screenRay and casts it, and a hit on any other object ends the matter
 * there.
 */
#include "engine/helpers/ObjectClick.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Widgets.h"

namespace zv {

std::optional<ScreenRay> screenRay(const World& world, Vec2 point) {
  const Camera* camera = nullptr;
  const GameObject* holder = nullptr;
  for (auto& o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    auto* c = o->getComponent<Camera>();
    // The strict comparison lets the first camera in scene order win when depths are equal.
    if (c && c->enabled() && (!camera || c->depth > camera->depth)) {
      camera = c;
      holder = o.get();
    }
  }
  if (!camera) return std::nullopt;
  // The reference screen's shape: the window shows the same picture scaled.
  const float aspect = Input::kReferenceWidth / Input::kReferenceHeight;
  // Maps reference pixels to -1..1 with y upwards: the left edge gives nx = -1, the centre 0, the
  // top edge ny = 1.
  const float nx = 2 * point.x / Input::kReferenceWidth - 1;
  const float ny = 1 - 2 * point.y / Input::kReferenceHeight;
  Quat rot = holder->rotation();
  Vec3 right = rot.rotate({1, 0, 0}), up = rot.rotate({0, 1, 0}), forward = rot.rotate({0, 0, 1});
  if (camera->orthographic) {
    Vec3 origin =
        holder->position() + right * (nx * camera->orthoSize * aspect) + up * (ny * camera->orthoSize);
    return ScreenRay{origin, forward};
  }
  // Half the view's height at distance 1: a fov of 60 gives tan 30°, about 0.577.
  const float t = std::tan(camera->fov * kDegToRad * 0.5f);
  Vec3 dir = forward + right * (nx * t * aspect) + up * (ny * t);
  return ScreenRay{holder->position(), dir.normalized()};
}

bool ObjectClick::under(Vec2 point) const {
  auto* physics = engine().system<PhysicsWorld>();
  auto ray = physics ? screenRay(world(), point) : std::nullopt;
  if (!ray) return false;
  auto hit = physics->raycast(ray->origin, ray->direction, kReach);
  return hit && hit->object == &object();
}

void ObjectClick::update() {
  const Input& input = engine().input();
  if (!input.pointerDown() || input.touches().empty()) return;
  if (!under(input.touches().front().position)) return;
  engine().log().write("You clicked the cube!");
  for (auto& action : anEvent) invokeBinding(action, engine().log());
}

void ObjectClick::EventClick() {
  engine().log().write("EventClick", object().name());
}

}  // namespace zv
