#pragma once
// Camera visibility: after every lateUpdate, the drawing camera (the active camera with the highest
// depth) tests each shown MeshRenderer's bounding sphere (its size, scaled, around its object's
// position) against its view frustum. When a renderer's `visible` changes, onBecameVisible /
// onBecameInvisible runs on every component of that object, in the order of the renderers in the
// scene. With no camera nothing is visible. Runs headless, with the 1920 × 1080 reference screen's
// aspect ratio.
//
// The answers are those of testing every renderer every frame; the work is not:
// - Most of a level never moves, and a frame would otherwise read every renderer and its object (a
//   few thousand scattered in memory) to learn that. Renderers that stand still are kept per patch
//   of ground (kCell), with the bounds of the patch's spheres: a frame tests the patches, and only
//   the renderers of a patch that lies across the frustum's edge, or whose answer changed, are
//   tested one by one. While the camera and the patch stay as they were, nothing is tested. A
//   patch's answer of none or all holds while the view has not travelled far enough to change it;
//   so does each member's answer in a patch across an edge, so a view that moves a little each
//   frame tests again only the members near an edge.
// - The world tells which objects moved, were shown or hidden, or had a component enabled or
//   disabled (World::noteWatchedChange): their renderers leave their patch and are tested one by one
//   every frame until they have stood still for kSettleFrames, then join the patch where they are.
// - A moving part whose own place nobody has worked out since it moved (a car's wheel or lamp:
//   headless, nothing else reads it) is first tested with a sphere around the nearest of its parents
//   whose place is known, wide enough to hold the part wherever it is below that parent. Only when
//   that answer is not clear is the part's place worked out. From then on it is answered around the
//   body it rides on, if there is one a few parents up (so that every part of a car shares one
//   parent and the car is answered as one run), else around that nearest placed parent. The objects
//   between (a wheel's pivot, a plate's frame) are watched as links: a move of theirs below their
//   parent is told like a move of the part.
// - The renderers and cameras are found again only when components join the scene, and each
//   renderer keeps its record (MeshRenderer::visibilitySlot_) through such a change. An object's
//   removal is told (WatchedChange::Removed) and drops its renderers' records alone: a level removes
//   things all through play (a flag passed), and a walk of the whole scene is a frame's worth.
// A renderer's `size` is read when it joins the scene, is shown or enabled, or is told to have changed
// more than its place; `visible` is this pass's to write.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Frustum.h"

namespace zv {

class Engine;
class Camera;
class MeshRenderer;
class GameObject;

class VisibilitySystem : public EngineSystem {
 public:
  static constexpr float kCell = 40;        // m: side of a patch of ground
  static constexpr int kSettleFrames = 30;  // frames a moved renderer is tested alone

  explicit VisibilitySystem(Engine& engine) : engine_(engine) {}
  void lateStep() override;

  // The camera that draws, or nullptr.
  Camera* drawingCamera();

 private:
  static constexpr uint32_t kNone = ~0u;
  // A watch slot with this bit names a link (links_), not a renderer. A link's moves with its
  // parent leave its parts' reach as it was: it is not told of them.
  static constexpr uint32_t kLinkBit = GameObject::kOwnChangesOnly;
  static constexpr int kMaxLinks = 2;  // between a part and the parent it is answered around
  static constexpr int32_t kNoCell = -1;
  enum class Answer : uint8_t { Unknown, None, All, Some };  // how many of a patch's renderers are seen

  // One per renderer, at the slot the renderer keeps; a slot with no renderer is free.
  struct Entry {
    MeshRenderer* renderer = nullptr;
    GameObject* object = nullptr;  // the renderer's
    Vec3 center;                   // m, world
    float radius = 0;
    uint32_t version = ~0u;         // the object's world version the radius was made for
    Vec3 size;                      // as last read
    uint32_t order = 0;             // place among the renderers in scene order
    uint32_t nextOfObject = kNone;  // the slot of the object's next renderer
    int32_t cell = kNoCell;         // the patch it stands in
    uint32_t place = 0;             // its index among the patch's members, or in moving_
    bool moving = false;            // in moving_
    bool seen = false;              // as last written to the renderer's `visible`
    bool live = false;              // enabled, shown and not removed, as read at the last change
    bool found = false;             // met in the latest walk of the scene
    bool fresh = false;             // new, to be placed by the coming lateStep
  };
  // A renderer tested alone: what a frame reads of it, side by side with the others, so that a car's
  // parts are answered without a look at their records or objects.
  struct Moving {
    uint32_t slot = 0;
    uint32_t noted = 0;  // the frame (frame_) it was last told to have changed
    bool live = false;   // its Entry's
    bool seen = false;   // its Entry's
    bool stale = true;   // told to have changed more than its place since `live` and `size` were read
    // The parent it is answered around (through links), and the radius around it that holds the
    // part, kept until the part or a link is told to have changed more than its place. The part's
    // own size (anchorSize) stays while it moves below the parent; its reach from the parent is
    // taken anew when its or a link's local place changes.
    const GameObject* anchor = nullptr;
    float anchorSize = 0;        // m
    float anchorRadius = 0;      // m
    uint32_t anchorVersion = 0;  // the parent's world version when the part was last looked at
    // Runs: records side by side answered around one parent (a car's body and lamps), shown alike
    // and counting, as the last frame that looked at them one by one left them. While nothing
    // told breaks a run, a frame that finds the whole run out of view, or all of it inside, as it
    // was, passes over it. Only the first record of a run keeps its run; runHead is every member's.
    uint32_t runHead = kNone;
    uint32_t runEnd = 0;     // past the run's last record; 0: no run starts here
    uint32_t runOldest = 0;  // no member was told of a change before this frame
    float runRadius = 0;     // m, the largest member's anchorRadius
    bool runSeen = false;
  };
  // A renderer standing in a patch, as the frame's walk of a patch across the frustum's edge reads it.
  struct Member {
    Vec3 center;  // m, world
    float radius = 0;
    uint32_t slot = 0;
    bool seen = false;  // its Entry's
  };
  struct Cell {
    std::vector<Member> members;
    // By member, while the patch's answer is Some: the member's answer holds while the view's
    // travel since the patch's baseline (Wakes::moved, turned, distance) stays below this, m. A list
    // of its own: a frame reads it through, and the members only where it runs out.
    std::vector<float> slack;
  };
  // An object between a part and the parent it is answered around, with no renderer of its own.
  struct Link {
    std::vector<uint32_t> parts;  // slots answered through it (some may since have settled or gone)
    bool used = false;
    bool found = false;  // met in the latest walk of the scene
  };
  // What a frame reads of every patch: whether its answer still holds. Each a list of its own,
  // padded to an even length, so that the frame's walk looks at two patches at once.
  // An answer of None or All holds while the view has not travelled further than `margin` allows,
  // from `distance` away, since the travel was `moved` and `turned` (see ViewTravel). For Some, the
  // baseline of the members' slack, `distance` is the farthest a member can be and `margin` the
  // least slack: nothing in the patch changes before the travel reaches it. A margin below zero
  // holds nothing: the patch is looked at.
  struct Wakes {
    std::vector<double> moved, turned;
    std::vector<double> distance;  // m, the patch's centre from the eye (Some: plus its radius)
    std::vector<double> margin;    // m; the padding's is infinite
    void add(size_t cell);         // the next patch's, looked at first
  };
  // The rest of a patch's record.
  struct CellBounds {
    Vec3 center;  // bounding sphere of the members' spheres, m
    float radius = 0;
    bool stale = true;
    Answer answer = Answer::Unknown;
    bool based = false;  // the members' slack counts from the baseline in its Wakes
  };
  // How far the view has travelled: every plane of the frustum is fixed in the camera's frame, so a
  // point `d` metres from the eye comes no nearer to any plane than moved + turned × d. turned adds
  // up each frame's turn as a chord: how far the turn moves any direction fixed in the camera. The
  // swings of the three axes, squared, sum to twice its square whatever the turn. Anything else
  // changed, and answers are worked out again.
  struct ViewTravel {
    double moved = 0;   // m, the eye's path
    double turned = 0;  // the turns' chords
  };

  // Acts on the world's notes, then walks the scene for renderers and cameras if components joined
  // it (removals come as notes).
  void catchUp();
  void refreshLists();
  uint32_t slotFor(MeshRenderer& r);
  void drop(uint32_t slot);
  void placeFresh();
  void takeChanges();
  // Reads what a change may have changed: whether the renderer counts (enabled, shown, not
  // removed) and its size.
  void readFlags(uint32_t slot);
  // Refreshes the renderer's sphere from its object's world transform.
  void measure(uint32_t slot);
  // Answers a moving renderer with no placed parent kept from around the nearest parent whose place
  // is known, and keeps the parent it is to be answered around from then on; Partly if unsure.
  Frustum::Seen roughly(Moving& m, const Frustum& f);
  // The parent a part is to be answered around, or nullptr.
  GameObject* anchorFor(const GameObject& part) const;
  void anchor(Moving& m, GameObject& parent);
  // Through links, so only what the notes keep true: its parents' scales and its and the links'
  // local places. Past the parent's own size, a sphere around it this wide holds the part.
  float reachBelow(const GameObject& part, const GameObject& parent) const;
  void link(GameObject& o, uint32_t slot);
  void linkChanged(uint32_t link, WatchedChange change);
  void releaseLink(uint32_t link);
  // A sphere around a placed parent; the view's reach around the last parent asked is kept.
  Frustum::Seen around(const GameObject& parent, float radius, const Frustum& f);
  void join(uint32_t slot);  // into the patch where it stands
  // Out of its patch into moving_; what is kept of it follows what may have changed.
  void leave(uint32_t slot, WatchedChange change = WatchedChange::Any);
  void see(uint32_t slot, bool seen);
  void testMoving(const Frustum* f);
  void testCells(const Frustum* f, bool sameView);
  // A patch whose answer may have changed.
  void testCell(size_t cell, const Frustum* f);
  // A patch across the frustum's edge: its members whose answer may have changed, one by one.
  void testMembers(size_t cell, const Frustum& f);
  // How much nearer than when the patch's answer was made anything in it may be to a plane.
  double travelSince(size_t cell) const;
  void markStale(int32_t cell);
  void refreshBounds(size_t cell);
  // Adds the view's travel since the last frame (answers kept by margin rest on it).
  void travelTo(const Frustum* f);

  Engine& engine_;
  std::vector<Entry> entries_;  // by slot
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> fresh_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Link> links_;  // by link index
  std::vector<uint32_t> freeLinks_;
  // Objects carrying a body, as of the latest walk (only a preference rests on it).
  std::unordered_set<const GameObject*> bodies_;
  uint64_t listsGeneration_ = ~uint64_t{0};
  std::vector<Cell> cells_;
  std::vector<CellBounds> bounds_;                // by cell
  Wakes wake_;                                    // by cell
  std::unordered_map<uint64_t, int32_t> cellAt_;  // patch key → index in cells_
  std::vector<Moving> moving_;                    // renderers tested alone
  uint32_t frame_ = 0;                            // counts the lateSteps
  // Changes whenever records join or leave moving_ or change places in it: runs are then found anew.
  uint64_t runsGeneration_ = 0;
  uint64_t runsFound_ = ~uint64_t{0};  // the generation the runs in moving_ were found in
  FrustumAngles angles_;
  Frustum lastView_;
  bool hadView_ = false;
  ViewTravel travel_;
  // Reused every frame.
  std::vector<World::WatchNote> notes_;
  std::vector<uint32_t> changed_;
  std::vector<uint32_t> due_;         // patches
  std::vector<uint32_t> dueMembers_;  // of one patch
  std::vector<MeshRenderer*> told_;
  // The last parent a moving part was answered around, and the view's reach around it.
  const GameObject* roughParent_ = nullptr;
  Frustum::Reach roughReach_{};
};

}  // namespace zv
