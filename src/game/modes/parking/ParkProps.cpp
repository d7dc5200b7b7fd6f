/*
 * Builds the props of a parking level as small trees of objects. makeObject creates every node,
 * hangs it below its parent and appends it to `made`; the other functions then add meshes,
 * colliders and, for the cone, a rigid body. makeProp picks the tree for a PropKind, and its Bay
 * case is the one that goes through makeLine. Where an object's origin lies on the ground its
 * children and collider are lifted by half their height; where the object itself is lifted they
 * are not, so the two must be changed together.
 */
#include "game/modes/parking/ParkProps.h"

#include <array>

#include "engine/core/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ObjectParts.h"

namespace zv::game {

namespace {

constexpr float kLineWidth = 0.14f;    // m
constexpr float kLineHeight = 0.012f;  // m, just above the asphalt so it never flickers into it

// Parked cars in the colours of an ordinary car park; none red, so the player's car stands out.
constexpr std::array<Color, 7> kCarColours{
    Color::rgb8(40, 70, 150), Color::rgb8(220, 220, 215), Color::rgb8(30, 30, 32), Color::rgb8(120, 125, 130),
    Color::rgb8(30, 110, 70), Color::rgb8(200, 190, 160), Color::rgb8(20, 40, 80)};

void solidBox(GameObject& o, Vec3 size, Vec3 centre) {
  auto* c = &addCollider<BoxCollider>(o, "BoxCollider");
  c->size = size;
  c->center = centre;
}

// `variant` wraps over the seven colours, so 9 gives index 2, the near-black. A negative value
// turns into a large unsigned number in the cast and still lands inside the array.
void parkedCar(World& world, Made& made, GameObject& car, int variant) {
  const Vec3 body{1.8f, 1.3f, 4.3f};  // m
  GameObject& shell = makeObject(world, made, "Body", &car, {0, 0.95f, 0});
  addMesh(shell, "carbody", body, kCarColours[static_cast<size_t>(variant) % kCarColours.size()]);
  for (float x : {-0.78f, 0.78f})
    for (float z : {-1.29f, 1.29f}) {
      // The wheel's centre is at 0.33 m, half its 0.66 m diameter, so it touches the ground.
      // Across, 0.78 + 0.12 = 0.9 m puts its outer face level with the side of the 1.8 m wide
      // body.
      GameObject& wheel = makeObject(world, made, "Wheel", &car, {x, 0.33f, z});
      addMesh(wheel, "wheel", {0.24f, 0.66f, 0.66f}, Color::black());
    }
  solidBox(car, {1.8f, 1.4f, 4.3f}, {0, 0.9f, 0});
}

}  // namespace

GameObject& makeObject(World& world, Made& made, std::string name, GameObject* parent, Vec3 position,
                       float yaw) {
  auto o = world.makeDetached(std::move(name));
  if (parent) o->setParent(parent, false);
  // The pose is written after the parent is set, so whatever setParent does to it, `position` and
  // `yaw` end up as the local pose.
  o->setLocalPosition(position);
  o->setLocalRotation(Quat::yaw(yaw));
  // `made` holds pointers, so its growth never moves the object that the returned reference names.
  made.push_back(o);
  return *o;
}

void makeLine(World& world, Made& made, GameObject& parent, Vec3 localCentre, float length, bool alongZ,
              const std::string& material) {
  // localCentre.y is ignored. The centre sits at half the line's height, 0.006 m, so the underside
  // lies at the parent's y = 0.
  GameObject& line =
      makeObject(world, made, "Line", &parent, {localCentre.x, kLineHeight * 0.5f, localCentre.z});
  auto& r = addMesh(line, "box",
                    alongZ ? Vec3{kLineWidth, kLineHeight, length} : Vec3{length, kLineHeight, kLineWidth},
                    Color::white());
  r.material = material;
  r.castShadows = false;
}

// Nothing here lifts the box, so localCentre.y has to carry its height. The name matters as well:
// ParkStage tells its triggers apart by it.
GameObject& makeTrigger(World& world, Made& made, GameObject& parent, std::string name, Vec3 localCentre,
                        Vec3 size) {
  GameObject& t = makeObject(world, made, std::move(name), &parent, localCentre);
  auto* c = &addCollider<BoxCollider>(t, "BoxCollider");
  c->isTrigger = true;
  c->size = size;
  return t;
}

// `length` counts for a Wall, where it runs along x, and for a Kerb, where it runs along z.
// `variant` counts for a Car alone.
void makeProp(World& world, Made& made, GameObject& parent, PropKind kind, Vec3 position, float yaw,
              float length, int variant) {
  switch (kind) {
    case PropKind::Car: {
      parkedCar(world, made, makeObject(world, made, "ParkedCar", &parent, position, yaw), variant);
      return;
    }
    case PropKind::Cone: {
      // The origin is the cone's middle, 0.36 m up, so the cylinder collider needs no offset. The
      // base then sits at 0.36 - 0.34 = 0.02 m, half its own thickness.
      GameObject& cone = makeObject(world, made, "Cone", &parent, position + Vec3{0, 0.36f, 0}, yaw);
      addMesh(cone, "cone", {0.38f, 0.72f, 0.38f}, Color::rgb8(255, 110, 20));
      GameObject& base = makeObject(world, made, "Base", &cone, {0, -0.34f, 0});
      addMesh(base, "box", {0.44f, 0.04f, 0.44f}, Color::rgb8(230, 90, 15));
      auto* c = &addCollider<CylinderCollider>(cone, "CylinderCollider");
      c->radius = 0.19f;
      c->height = 0.72f;
      // No other prop gets a RigidBody, so this one can be knocked over while the rest stand
      // still.
      auto* body = cone.addComponent<RigidBody>();
      body->mass = 3;  // kg: a rubber-footed cone
      body->angularDrag = 0.5f;
      return;
    }
    case PropKind::Wall: {
      GameObject& wall = makeObject(world, made, "Wall", &parent, position, yaw);
      const Vec3 size{length, 1.2f, 0.3f};
      GameObject& look = makeObject(world, made, "Concrete", &wall, {0, size.y * 0.5f, 0});
      addMesh(look, "box", size, Color::rgb8(168, 164, 156));
      GameObject& stripe = makeObject(world, made, "Stripe", &wall, {0, 0.9f, 0});
      // Slightly longer and deeper than the wall, so its faces stand 5 mm out of the concrete and
      // do not flicker into it.
      addMesh(stripe, "box", {length + 0.01f, 0.12f, 0.31f}, Color::rgb8(240, 200, 30));
      solidBox(wall, size, {0, size.y * 0.5f, 0});
      return;
    }
    case PropKind::Kerb: {
      const Vec3 size{0.3f, 0.12f, length};
      GameObject& kerb = makeObject(world, made, "Kerb", &parent, position + Vec3{0, size.y * 0.5f, 0}, yaw);
      addMesh(kerb, "box", size, Color::rgb8(205, 205, 200)).castShadows = false;
      solidBox(kerb, size, {});
      return;
    }
    case PropKind::Barrier: {
      GameObject& barrier = makeObject(world, made, "Barrier", &parent, position, yaw);
      const Vec3 size{2.4f, 0.8f, 0.4f};
      for (int i = 0; i < 4; ++i) {
        // The bands are centred at -0.9, -0.3, 0.3 and 0.9 m; each is 0.6 m wide, so together they
        // fill the collider's 2.4 m without a gap.
        GameObject& band =
            makeObject(world, made, "Band", &barrier, {-0.9f + 0.6f * static_cast<float>(i), 0.4f, 0});
        addMesh(band, "box", {0.6f, size.y, size.z}, i % 2 ? Color::white() : Color::rgb8(210, 30, 30));
      }
      solidBox(barrier, size, {0, 0.4f, 0});
      return;
    }
    case PropKind::Pillar: {
      GameObject& pillar = makeObject(world, made, "Pillar", &parent, position, yaw);
      const Vec3 size{0.5f, 3.0f, 0.5f};
      GameObject& look = makeObject(world, made, "Concrete", &pillar, {0, 1.5f, 0});
      addMesh(look, "box", size, Color::rgb8(180, 178, 170));
      GameObject& guard = makeObject(world, made, "Guard", &pillar, {0, 0.5f, 0});
      addMesh(guard, "box", {0.52f, 1.0f, 0.52f}, Color::rgb8(240, 200, 30));
      solidBox(pillar, size, {0, 1.5f, 0});
      return;
    }
    case PropKind::Bay: {
      GameObject& bay = makeObject(world, made, "BayLines", &parent, position, yaw);
      makeLine(world, made, bay, {-1.4f, 0, 0}, 5.6f, true, "");
      makeLine(world, made, bay, {1.4f, 0, 0}, 5.6f, true, "");
      return;
    }
  }
}

}  // namespace zv::game
