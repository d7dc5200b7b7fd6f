#pragma once
// Meshes built in code, on the CPU: every shape the scene may name, each filling the unit cube
// (-0.5..0.5 on every axis) so that a renderer's size in metres is its scale.
//
// Vertex colours carry the look a shape has of its own (a tyre is black whatever the material);
// their alpha says how the material applies: 1 painted (colour × material colour), 0 not painted,
// 0.5 not painted and self-lit (lamps baked into a car body).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zv::render {

struct Vertex {
  float px, py, pz;
  float nx, ny, nz;
  float u, v;
  uint8_t r, g, b, a;
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside

  // Bounding sphere of the unit mesh (for culling), centred at the origin.
  float radius() const;
};

constexpr uint8_t kPainted = 255, kUnpainted = 0, kSelfLit = 128;

// How finely the round shapes (cylinder, cone, sphere, capsule) are divided. Far takes a twelfth
// of a turn a facet, for things so far off that the coarser outline stays under a pixel; the other
// shapes are the same at both.
enum class Detail { Full, Far };
// How far a Far outline strays inside the Full one, as a share of the round radius: 1 - cos(15°).
constexpr float kFarOutlineError = 0.0341f;

// The mesh of a name; false (and a box) for an unknown name.
bool buildMesh(const std::string& name, MeshData& out, Detail detail = Detail::Full);
// Whether a name's Far mesh is coarser than its Full one. Such a shape is round about its y axis,
// so its round radius is half the larger of its x and z scales, or, where roundAboutX (a wheel
// on its axle), of its y and z scales.
bool hasFarDetail(const std::string& name);
bool roundAboutX(const std::string& name);
const std::vector<std::string>& meshNames();

// Pieces, exposed for the shapes and the tests.
uint32_t addVertex(MeshData& m, Vec3 position, Vec3 normal, Vec2 uv, Color c, uint8_t paint);
// A triangle wound counter-clockwise seen from the side its vertex normals point to, so that every
// shape can list its corners in whatever order is natural to it.
void addTri(MeshData& m, uint32_t a, uint32_t b, uint32_t c);
void addQuad(MeshData& m, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 normal, Color c, uint8_t paint);
void addBox(MeshData& m, Vec3 center, Vec3 size, Color c, uint8_t paint);
// A convex prism: a side profile (z, y) extruded across x, its half width blended from `halfWidthLow`
// at the profile's lowest y to `halfWidthHigh` at its highest. `stripLook[i]` colours the face
// between profile points i and i+1 (paint flag in alpha); sides take `side`. Towards both ends
// (|z| > 0.36) the width draws in by up to `endTaper`, rounding the corners seen from above.
struct Look {
  Color color;
  uint8_t paint;
};
void addProfilePrism(MeshData& m, const std::vector<Vec2>& profileZY, float halfWidthLow, float halfWidthHigh,
                     const std::vector<Look>& stripLook, Look side, float endTaper);
inline Look plainLook() {
  return {Color::white(), kPainted};
}

// The car shapes (CarMeshes.cpp): the body below the windows, and the glass and pillars above it.
void buildCarBody(MeshData& m);
void buildCarCabin(MeshData& m);

}  // namespace zv::render
