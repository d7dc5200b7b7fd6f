#pragma once
// Camera visibility: after every lateUpdate, the drawing camera (the active camera with the highest
// depth) tests each shown MeshRenderer's bounding sphere (its size, scaled, around its object's
// position) against its view frustum. When a renderer's `visible` changes, onBecameVisible /
// onBecameInvisible runs on every component of that object, in the order of the renderers in the
// scene. With no camera nothing is visible. Runs headless, with the 1920 × 1080 reference screen's
// aspect ratio.
//
// Most of a level never moves, and a frame would otherwise read every renderer and its object (a
// few thousand scattered in memory) to learn that. So renderers that stand still are kept per patch
// of ground (kCell), with the bounds of the patch's spheres: a frame tests the patches, and only the
// renderers of a patch that lies across the frustum's edge, or whose answer changed, are tested one
// by one. The world tells which objects moved, were shown or hidden, or had a component enabled or
// disabled (World::noteWatchedChange): their renderers leave their patch and are tested one by one
// every frame until they have stood still for kSettleFrames, then join the patch where they are.
// A renderer's `size` is read when it joins the scene, moves, is shown or is enabled; `visible` is
// this pass's to write.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace zv {

class Engine;
class Camera;
class MeshRenderer;
struct Frustum;

class VisibilitySystem : public EngineSystem {
 public:
  static constexpr float kCell = 40;        // m: side of a patch of ground
  static constexpr int kSettleFrames = 30;  // frames a moved renderer is tested alone

  explicit VisibilitySystem(Engine& engine) : engine_(engine) {}
  void lateStep() override;

  // The camera that draws, or nullptr.
  Camera* drawingCamera() const;

 private:
  static constexpr int32_t kNoCell = -1;
  enum class Answer : uint8_t { Unknown, None, All, Some };  // how many of a patch's renderers are seen

  // One per renderer, in the renderers' order.
  struct Entry {
    Vec3 center;  // m, world
    float radius = 0;
    uint32_t version = ~0u;  // the object's world version the radius was made for
    Vec3 size;
    int32_t cell = kNoCell;  // the patch it stands in
    uint32_t place = 0;      // its index among the patch's members, or in moving_
    int quiet = 0;           // frames since it was last told to have changed
    bool moving = false;     // in moving_
    bool seen = false;       // as last written to the renderer's `visible`
  };
  struct Cell {
    std::vector<uint32_t> members;  // renderer indices
    Vec3 center;                    // bounding sphere of the members' spheres, m
    float radius = 0;
    bool boundsStale = true;
    Answer answer = Answer::Unknown;
  };

  // Renderers and cameras in scene order, found once per change of the scene's components rather
  // than by casting every component every frame.
  void refreshLists() const;
  void rebuild();
  void takeChanges();
  // Whether the renderer counts at all (enabled, shown, not destroyed); refreshes its sphere if so.
  bool measure(uint32_t i);
  void join(uint32_t i);   // into the patch where it stands
  void leave(uint32_t i);  // out of its patch into moving_
  void see(uint32_t i, bool seen);
  void testMoving(const Frustum* f);
  void testCells(const Frustum* f);
  void refreshBounds(Cell& c) const;

  Engine& engine_;
  mutable std::vector<MeshRenderer*> renderers_;
  mutable std::vector<Camera*> cameras_;
  mutable uint64_t listsGeneration_ = ~uint64_t{0};
  mutable bool listsChanged_ = true;
  std::vector<Entry> entries_;  // one per renderer
  std::vector<Cell> cells_;
  std::unordered_map<uint64_t, int32_t> cellAt_;  // patch key → index in cells_
  std::vector<uint32_t> moving_;                  // renderers tested alone
  std::vector<uint32_t> notes_;                   // reused every frame
  std::vector<uint32_t> changed_;                 // reused every frame
  std::vector<MeshRenderer*> told_;               // reused every frame
};

}  // namespace zv
