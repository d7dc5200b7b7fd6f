#include "game/modes/drift/DriftMapView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/modes/drift/DriftCourse.h"

namespace zv::game {

void DriftMapView::start() {
  if (view) view->setActive(false);
}

void DriftMapView::toggle() {
  if (!view) return;
  bool show = !view->activeSelf();
  if (show) fit();
  view->setActive(show);
}

void DriftMapView::fit() {
  auto* cam = view->getComponent<Camera>();
  auto* course = world().findObjectOfType<DriftCourse>();
  if (!cam || !course || course->path().points.empty()) return;
  float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
  for (auto& p : course->path().points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  constexpr float kAspect = 1920.0f / 1080.0f;
  // Looking straight down with the screen's top towards +z: x across the screen, z up it.
  cam->orthographic = true;
  // All of the gravel shows, however wide the level's run-off: the ground the player may use.
  const float edge = course->width() * 0.5f + course->runoff();  // m from the centreline
  cam->orthoSize = std::max((maxZ - minZ) * 0.5f, (maxX - minX) * 0.5f / kAspect) + edge + margin;
  view->setPosition({(minX + maxX) * 0.5f, height, (minZ + maxZ) * 0.5f});
  view->setRotation(Quat::euler({90, 0, 0}));
  cam->farClip = height + 50;
}

}  // namespace zv::game
