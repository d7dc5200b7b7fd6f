#include "game/modes/drift/CourseBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace zv::game {

namespace {
constexpr Color kAsphalt{0.16f, 0.16f, 0.17f, 1};  // under the road texture, which is near white
constexpr Color kGravel{0.44f, 0.39f, 0.31f, 1};
constexpr Color kKerbRed{0.85f, 0.1f, 0.08f, 1};
constexpr Color kPaint{0.95f, 0.95f, 0.92f, 1};
constexpr float kRoadMetres = 6, kGravelMetres = 3;  // m covered by one repeat of each texture
}  // namespace

CourseBuilder::CourseBuilder(GameObject& level, const DriftCourseDef& def, int number)
    : level_(level), def_(def), number_(number), half_(def.width * 0.5f) {}

// Position and yaw are relative to the parent, which is why they are set after it. keep_ holds a
// shared reference to every object made, so callers may drop theirs.
std::shared_ptr<GameObject> CourseBuilder::make(const std::string& name, GameObject* parent, Vec3 pos,
                                                float yaw) {
  auto o = level_.world().makeDetached(name);
  if (parent) o->setParent(parent, false);
  o->setLocalPosition(pos);
  o->setLocalRotation(Quat::yaw(yaw));
  keep_.push_back(o);
  return o;
}

MeshRenderer* CourseBuilder::look(GameObject& o, const char* mesh, Vec3 size, Color color,
                                  const char* texture, float emission, bool transparent) {
  auto* r = o.addComponent<MeshRenderer>();
  r->mesh = mesh;
  r->size = size;
  r->color = color;
  r->texture = texture;
  r->emission = emission;
  r->transparent = transparent;
  // Road pieces lie flat: their shadows would only cost time.
  r->castShadows = size.y > 0.2f;
  return r;
}

void CourseBuilder::trigger(GameObject& o, Vec3 size, Vec3 center) {
  // By class name: the collider's constructor lives with the physics code.
  auto* c = static_cast<BoxCollider*>(o.addComponent("BoxCollider"));
  // Without a collider the object stays in the level but triggers nothing.
  if (!c) return;
  c->isTrigger = true;
  c->size = size;
  c->center = center;
}

void CourseBuilder::label(GameObject& parent, const std::string& text, Vec3 pos, float yaw, float height,
                          Color color) {
  auto o = make("Label", &parent, pos, yaw);
  auto* t = o->addComponent<TextLabel3D>();
  t->text = text;
  t->height = height;
  t->color = color;
}

void CourseBuilder::slab(GameObject& parent, const CourseSegment& s, float width, float top, Color color,
                         const char* texture, float tile, float turnIn, float turnOut) {
  // Each end reaches past its joint until its outer corner meets the next slab's on the line that
  // halves the turn between them: the two meet in a mitre, with no wedge left open on the outside of
  // a bend and only a sliver on the inside laid twice.
  auto reach = [&](float turn) { return 0.5f * width * std::tan(0.5f * std::min(turn, 90.0f) * kDegToRad); };
  Vec3 ahead = headingOf(s.yaw);
  Vec3 from = s.from - ahead * reach(turnIn), to = s.to + ahead * reach(turnOut);
  float len = distance(from, to);
  Vec3 mid = lerp(from, to, 0.5f);
  auto o = make("Road", &parent, {mid.x, top * 0.5f, mid.z}, s.yaw);
  // Laid by world position, so the slabs meeting at a mitre carry the grain on without a seam.
  look(*o, "box", {width, top, len}, color, texture)->worldTile = tile;
}

void CourseBuilder::kerbs(GameObject& parent, const CourseSegment& s, int index) {
  float len = distance(s.from, s.to) + 0.2f;
  Vec3 mid = lerp(s.from, s.to, 0.5f);
  Vec3 side = headingOf(s.yaw + 90);
  Color c = index % 2 ? kPaint : kKerbRed;
  for (float sign : {-1.0f, 1.0f}) {
    Vec3 p = mid + side * (sign * (half_ + kKerbWidth * 0.5f));
    auto o = make("Kerb", &parent, {p.x, kPaintTop - 0.01f, p.z}, s.yaw);
    look(*o, "box", {kKerbWidth, 0.07f, len}, c, "kerb")->worldTile = 4;
  }
}

void CourseBuilder::lines(GameObject& parent, const CourseSegment& s) {
  float len = distance(s.from, s.to);
  Vec3 mid = lerp(s.from, s.to, 0.5f);
  Vec3 side = headingOf(s.yaw + 90);
  for (float sign : {-1.0f, 1.0f}) {
    Vec3 p = mid + side * (sign * (half_ - 0.6f));
    auto o = make("Line", &parent, {p.x, kPaintTop - 0.01f, p.z}, s.yaw);
    look(*o, "box", {0.35f, 0.03f, len}, kPaint, "paint")->worldTile = 3;
  }
}

void CourseBuilder::road(const CoursePath& path) {
  auto road = make("Road", root_.get(), {});
  float gravel = def_.width + 2 * def_.runoff;
  const std::vector<CourseSegment>& segments = path.segments;
  size_t n = segments.size();
  // A circuit's last slab meets its first.
  bool closed = n > 1 && distance(segments.back().to, segments.front().from) < 0.1f;
  auto turn = [](const CourseSegment& a, const CourseSegment& b) {
    float d = std::fmod(std::fabs(b.yaw - a.yaw), 360.0f);
    return std::min(d, 360 - d);
  };
  for (size_t i = 0; i < n; ++i) {
    const CourseSegment& s = segments[i];
    const CourseSegment* before = i > 0 ? &segments[i - 1] : closed ? &segments.back() : nullptr;
    const CourseSegment* after = i + 1 < n ? &segments[i + 1] : closed ? &segments.front() : nullptr;
    float turnIn = before ? turn(*before, s) : 0, turnOut = after ? turn(s, *after) : 0;
    slab(*road, s, gravel, kGravelTop, kGravel, "gravel", kGravelMetres, turnIn, turnOut);
    slab(*road, s, def_.width, kAsphaltTop, kAsphalt, "road", kRoadMetres, turnIn, turnOut);
    if (s.arc)
      kerbs(*road, s, static_cast<int>(i));
    else
      lines(*road, s);
  }
}

void CourseBuilder::startLine(const CoursePath& path) {
  // The marker the level setup puts the car holder on.
  make("Start", root_.get(), path.start + Vec3{0, 0.05f, 0}, path.startYaw);
  // The grid line just ahead of the car and the level's board beside it.
  Vec3 ahead = headingOf(path.startYaw), side = headingOf(path.startYaw + 90);
  Vec3 line = path.start + ahead * 4.0f;
  auto grid = make("StartLine", root_.get(), {line.x, kPaintTop, line.z}, path.startYaw);
  auto* r = look(*grid, "box", {def_.width, 0.02f, 2}, Color::white(), "checker");
  r->mat().tilingX = def_.width / 2;
  Vec3 boardAt = path.start + side * (half_ + def_.runoff + 3) + ahead * 6.0f;
  auto board = make("LevelBoard", root_.get(), {boardAt.x, 0, boardAt.z}, path.startYaw + 180);
  auto post = make("Post", board.get(), {0, 1.5f, 0.2f});
  look(*post, "cylinder", {0.25f, 3, 0.25f}, {0.3f, 0.3f, 0.32f, 1});
  auto panel = make("Panel", board.get(), {0, 3.6f, 0});
  look(*panel, "box", {7, 2.2f, 0.2f}, {0.08f, 0.1f, 0.16f, 1}, "", 0.2f);
  label(*board, "LEVEL " + std::to_string(number_), {0, 4.1f, 0.12f}, 0, 0.8f, Color::yellow());
  label(*board, def_.name, {0, 3.2f, 0.12f}, 0, 0.6f, Color::white());
}

void CourseBuilder::corners(const CoursePath& path) {
  auto decor = make("Corners", root_.get(), {});
  for (auto& c : path.corners) {
    // Chevrons on the outside of the bend, facing the car that comes into it.
    float outer = c.radius + half_ + def_.runoff + 3;
    int boards = std::clamp(static_cast<int>(c.degrees / 30), 2, 5);
    for (int i = 0; i < boards; ++i) {
      float yaw = c.yawIn + c.turn * c.degrees * (i + 0.5f) / boards;
      Vec3 p = c.centre - headingOf(yaw + 90.0f * c.turn) * outer;
      auto sign = make("Chevron", decor.get(), {p.x, 0, p.z}, yaw + 180);
      auto post = make("Post", sign.get(), {0, 0.6f, 0.15f});
      look(*post, "box", {0.2f, 1.2f, 0.2f}, {0.3f, 0.3f, 0.3f, 1});
      auto board = make("Board", sign.get(), {0, 1.6f, 0});
      look(*board, "box", {2.4f, 1.2f, 0.12f}, {0.08f, 0.08f, 0.1f, 1});
      // The chevron points the way the road turns: the texture points up, so it is rolled a quarter.
      auto chevron = make("Chevron", sign.get(), {0, 1.6f, 0.08f});
      chevron->setLocalRotation(Quat::euler({0, 0, c.turn > 0 ? 90.0f : -90.0f}));
      look(*chevron, "box", {1.1f, 2.2f, 0.04f}, Color::yellow(), "arrow", 0.5f);
    }
    // Cones on the inside gravel, at the apex a driver aims for.
    float inner = c.radius - half_ - def_.runoff * 0.5f;
    if (inner > 1) {
      for (int k = -1; k <= 1; ++k) {
        float yaw = c.yawIn + c.turn * (c.degrees * 0.5f + k * std::min(12.0f, c.degrees / 6));
        Vec3 p = c.centre - headingOf(yaw + 90.0f * c.turn) * inner;
        auto cone = make("Cone", decor.get(), {p.x, 0.4f, p.z});
        look(*cone, "cone", {0.5f, 0.8f, 0.5f}, {1, 0.45f, 0.05f, 1});
      }
    }
    // Tyre stacks outside the chevrons.
    Vec3 stack = c.centre - headingOf(c.yawIn + c.turn * c.degrees * 0.5f + 90.0f * c.turn) * (outer + 4);
    for (int k = 0; k < 3; ++k) {
      auto tyre = make("Tyres", decor.get(), {stack.x, 0.25f + 0.5f * k, stack.z});
      look(*tyre, "cylinder", {1.3f, 0.5f, 1.3f}, {0.08f, 0.08f, 0.08f, 1});
    }
  }
}

void CourseBuilder::outside(const CoursePath& path) {
  auto holder = make("Outside", root_.get(), {});
  for (auto& b : outsideBoxes(path, half_ + def_.runoff, kOutsideBand, kOutsideCell)) {
    Vec3 mid{(b.minX + b.maxX) * 0.5f, 1.5f, (b.minZ + b.maxZ) * 0.5f};
    // Told apart by name by the level controller.
    auto o = make("fail", holder.get(), mid);
    trigger(*o, {b.maxX - b.minX, 5, b.maxZ - b.minZ});
  }
}

}  // namespace zv::game
