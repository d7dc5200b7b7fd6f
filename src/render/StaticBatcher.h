#pragma once
// Static batching: opaque meshes that have stood still for a moment are baked, per patch of ground
// and per look (texture, glow, shadow casting), into one mesh in world space, so a level's hundreds
// of kerb blocks, barriers and buildings cost a few draw calls instead of one each. The software
// rasteriser pays mostly per draw call, not per pixel, so this is where a level's frame time goes.
//
// A batch bakes its members' world transforms, material colours and texture offset / tiling into
// the vertices and draws with a plain white material: the picture is the one the members would draw
// (the colour is rounded to the vertex colour's 8 bits). A member that moves, hides, changes its
// material or its mesh drops its batch at once (its mates draw one by one again) and is baked anew
// once it has stood still for kSettleFrames; one that keeps changing (a blinking gate, a door) is
// left out for good after kMaxChanges, so batches are not rebuilt over and over.
//
// A batch also keeps a far mesh, drawn once the whole patch is far enough off that the two look
// the same: its round shapes (tree crowns, trunks, posts) take their Far detail, whose outline
// strays by under kFarErrorPixels, and members too small to cover kSpeckPixels from there are left
// out, as a loose object that small would not be drawn either. Far patches of a level are most of
// its triangles, and the software rasteriser sets up every one of them on the game's thread.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Graphics.h"
#include "render/GpuResources.h"
#include "render/Mat4.h"

namespace zv::render {

class StaticBatcher {
 public:
  // What the scene renderer draws this frame, one per shown opaque mesh.
  struct Source {
    const void* id;  // the renderer component
    const std::string* mesh;
    GLuint texture;
    const Material* material;
    Mat4 model;
    Vec3 centre;
    float radius;
    bool castShadows;
  };
  struct Batch {
    GpuMesh mesh;
    GpuMesh farMesh;     // none (no vertex array) when it would save little
    float farScale = 0;  // m per (pixel per m): drawn far where pixels per metre × farScale ≤ 1
    Material material;   // white, with the members' glow
    GLuint texture = 0;
    bool castShadows = true;
    Vec3 centre;
    float radius = 0;
  };

  static constexpr int kSettleFrames = 30;
  static constexpr int kMaxChanges = 3;
  static constexpr float kCell = 80;                      // m: side of the ground patch a batch covers
  static constexpr float kMaxRadius = 40;                 // m: bigger meshes (ground slabs) draw on their own
  static constexpr size_t kMaxVertices = 1u << 20;        // per batch
  static constexpr size_t kBakeVerticesPerFrame = 12000;  // about 3 ms; at least one batch a frame
  static constexpr float kFarErrorPixels = 0.5f;          // outline error of a far mesh where it is drawn
  static constexpr float kSpeckPixels = 1.5f;             // on screen, across: smaller things are not drawn

  // The radius a round shape's facets go round, in metres, for a mesh with a Far detail.
  static float roundRadius(const std::string& mesh, const Mat4& model);
  // A round radius r seen at p pixels per metre strays by p r kFarOutlineError pixels in its Far
  // mesh: that may stand in where p × farScale(r) ≤ 1.
  static float farScale(float roundRadius) { return roundRadius * kFarOutlineError / kFarErrorPixels; }
  // Whether a round shape of that radius, seen at `pixelsPerMetre` at its nearest point, may draw
  // its Far mesh.
  static bool farEnough(float roundRadius, float pixelsPerMetre) {
    return pixelsPerMetre * farScale(roundRadius) <= 1;
  }
  // The mesh to draw of a batch whose nearest point is seen at `pixelsPerMetre` there.
  static const GpuMesh& meshAt(const Batch& b, float pixelsPerMetre) {
    return b.farMesh.vao && pixelsPerMetre * b.farScale <= 1 ? b.farMesh : b.mesh;
  }

  StaticBatcher() = default;
  StaticBatcher(const StaticBatcher&) = delete;
  StaticBatcher& operator=(const StaticBatcher&) = delete;
  ~StaticBatcher() { clear(); }

  // Sets drawnByBatch[i] for every source a batch draws this frame.
  void update(const std::vector<Source>& sources, std::vector<char>& drawnByBatch);
  // The batches to draw this frame.
  const std::vector<const Batch*>& batches() const { return live_; }
  void clear();

 private:
  // Cell x, cell z, texture, glow, world tile (m), shadows.
  using Key = std::tuple<int, int, GLuint, float, float, bool>;
  struct Look {
    Color color;
    float offsetX, offsetY, tilingX, tilingY, emission, worldTile;
    bool transparent;
    bool operator==(const Look&) const = default;
  };
  struct Member {
    std::string mesh;
    Mat4 model;
    Look look;
    GLuint texture = 0;
    uint64_t seen = 0;  // frame last seen
    int still = 0;      // frames unchanged
    int changes = 0;    // times it changed after it was first seen
    bool inBatch = false;
    Key key;
  };
  struct Slot {
    Batch batch;
    std::vector<const void*> members;
  };

  static Look lookOf(const Material& m);
  bool batchable(const Source& s) const;
  Key keyOf(const Source& s) const;
  void drop(const Key& key);
  // Returns the vertices it baked.
  size_t build(const Key& key, const std::vector<const Source*>& parts);
  const MeshData& cpuMesh(const std::string& name, Detail detail);

  uint64_t frame_ = 0;
  std::unordered_map<const void*, Member> members_;
  std::map<Key, Slot> slots_;
  std::map<std::pair<std::string, Detail>, MeshData> meshes_;
  std::vector<const Batch*> live_;
};

}  // namespace zv::render
