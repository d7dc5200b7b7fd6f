#pragma once
// Camera visibility: after every lateUpdate, the drawing camera (the active camera with the highest
// depth) tests each shown MeshRenderer's bounds against its view frustum. When a renderer's `visible`
// changes, onBecameVisible / onBecameInvisible runs on every component of that object. With no camera
// nothing is visible. Runs headless, with the 1920 × 1080 reference screen's aspect ratio.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace zv {

class Engine;
class Camera;
class MeshRenderer;

class VisibilitySystem : public EngineSystem {
 public:
  explicit VisibilitySystem(Engine& engine) : engine_(engine) {}
  void lateStep() override;

  // The camera that draws, or nullptr.
  Camera* drawingCamera() const;

 private:
  // Renderers and cameras in scene order, found once per change of the scene's components rather
  // than by casting every component every frame.
  void refreshLists() const;

  Engine& engine_;
  mutable std::vector<MeshRenderer*> renderers_;
  mutable std::vector<Camera*> cameras_;
  mutable uint64_t listsGeneration_ = ~uint64_t{0};
  std::vector<MeshRenderer*> changed_;  // reused every frame
};

}  // namespace zv
