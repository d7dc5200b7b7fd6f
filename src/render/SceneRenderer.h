#pragma once
// Draws the 3D scene as its drawing camera sees it: the active camera with the highest depth, the
// first shown sun (a default one when the scene has none), a shadow map from the sun over the part
// of the world in front of the camera, opaque meshes, world text labels, then see-through meshes
// from far to near.
#include <string>
#include <vector>

#include "render/Batch2D.h"
#include "render/FontSet.h"
#include "render/GpuResources.h"
#include "render/Mat4.h"
#include "render/Shader.h"
#include "render/SkyLight.h"
#include "render/StaticBatcher.h"
#include "render/TextDraw.h"

namespace zv {
class World;
class GameObject;
class Camera;
struct Material;
}  // namespace zv

namespace zv::render {

// The matrix an object is drawn with: its parents' transforms, then its own, a body's drawn pose
// (GameObject::drawnPosition) in place of its place.
Mat4 worldMatrix(const GameObject& object);

class SceneRenderer {
 public:
  SceneRenderer(MeshCache& meshes, TextureCache& textures, FontSet& fonts);
  ~SceneRenderer();
  std::string init();

  // Draws into the bound framebuffer inside the viewport (pixels). Returns false when no camera is
  // shown (the viewport is then cleared to a neutral sky).
  bool draw(World& world, int vx, int vy, int vw, int vh, Batch2D& batch, const Shader& uiShader);
  int drawCalls() const { return drawCalls_; }
  // Into the bound framebuffer: nothing, in one of the states draw() draws in (the shadow map,
  // labels, opaque and see-through meshes with each kind of texture in `textures`, 0 for none), so
  // that the software rasteriser compiles its shader variant for that state and framebuffer now and
  // not in the middle of play. Steps 0 to warmUpSteps() - 1 cover them all.
  static int warmUpSteps(size_t textureKinds);
  void warmUp(int step, Batch2D& batch, const Shader& uiShader, const std::vector<GLuint>& textures);
  // High quality (the default) draws the sky dome and shades with a second shadow tap and the broad
  // variation of world-laid ground; low draws the sky as its horizon's colour and shades simpler.
  void setHighQuality(bool on) {
    high_ = on;
    lit_ = &lits_[on ? 1 : 0];
    loc_ = &locs_[on ? 1 : 0];
  }
  // Far round shapes and far patches draw their coarser meshes (the default); off, every mesh draws
  // in full, a picture to hold the coarse ones against.
  void setFarDetail(bool on) { farDetail_ = on; }
  // Triangles sent last frame: the camera's passes and the shadow map's.
  long triangles() const { return triangles_; }
  long shadowTriangles() const { return shadowTriangles_; }
  // The camera that drew last, for whoever needs it (the blur reads its effect).
  const Camera* lastCamera() const { return camera_; }

  static constexpr int kShadowSize = 2048;      // texels
  static constexpr float kShadowRange = 45.0f;  // m: half size of the shadowed square
  // On screen, across: smaller loose objects are not drawn.
  static constexpr float kMinPixels = StaticBatcher::kSpeckPixels;
  // Triangles between flushes of the camera's pass: a flush costs the rasteriser a load and store of
  // every tile, so it pays only once a good share of a frame has come.
  static constexpr long kFlushTriangles = 6000;

 private:
  struct Item {
    const GpuMesh* mesh;
    GLuint texture;
    const Material* material;
    Mat4 model;
    Vec3 centre;
    float radius;
    bool castShadows;
    float distance;
    bool batch;  // a static batch (its size says nothing of how much shadow it casts)
    float top;   // m: the height of its highest point, for a level mesh
  };
  // Pixels a metre covers at the nearest point of a sphere, from `pixelsPerMetre` at a metre off.
  float pixelsPerMetreAt(Vec3 centre, float radius, float pixelsPerMetre, bool orthographic) const;
  // Every shown renderer, each with the mesh that looks right from the camera.
  void gather(World& world, float pixelsPerMetre, bool orthographic);
  // Opaque items that stood still go into static batches; the batches join the items to draw, each
  // with the mesh that looks right from the camera.
  void batchStatics(float pixelsPerMetre, bool orthographic);
  void shadowPass(const Mat4& lightViewProj);
  void drawItems(const std::vector<Item*>& items, bool transparent);
  void drawLabels(World& world, const Mat4& viewProj, Batch2D& batch, const Shader& uiShader);
  void drawSky(const Quat& camRot, float aspect);

  MeshCache& meshes_;
  TextureCache& textures_;
  FontSet& fonts_;
  Shader lits_[2], depth_, sky_;  // lit: low quality, high
  GLuint shadowFbo_ = 0, shadowTex_ = 0, emptyVao_ = 0;
  std::vector<Item> items_;
  StaticBatcher batcher_;
  std::vector<StaticBatcher::Source> sources_;
  std::vector<size_t> sourceItems_;  // item index of each source
  std::vector<char> batched_;
  std::vector<Item*> opaque_, transparent_;
  TextLayout layout_;
  const Camera* camera_ = nullptr;
  Vec3 cameraPos_;
  float planes_[6][4] = {};
  int drawCalls_ = 0;
  long triangles_ = 0, shadowTriangles_ = 0, flushedAt_ = 0;
  bool farDetail_ = true, high_ = true;
  struct Locations {
    GLint model, viewProj, lightViewProj, offset, tiling, color, tex, shadow, hasTex, hasShadow, emission,
        transparent, sunDir, sunColor, sky, ground, camPos, fog, fogDensity, shadowTexel, sunHaze, worldScale,
        lights, exposure;
  } locs_[2]{};
  // The lit program of this frame's quality and its locations.
  const Shader* lit_ = &lits_[1];
  const Locations* loc_ = &locs_[1];
  struct SkyLocations {
    GLint right, up, forward, zenith, horizon, sunHaze, toSun, sunColor, exposure;
  } skyLoc_{};
  SkyLook look_;
  GLint depthModel_ = -1, depthLightViewProj_ = -1;
};

}  // namespace zv::render
