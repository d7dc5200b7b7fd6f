// The course's chain (checkpoint gates and hold zones) and its finish.
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/modes/drift/CourseBuilder.h"
#include "game/modes/drift/DriftPoint.h"
#include "game/modes/drift/zonepoint.h"

namespace zv::game {

namespace {
// The curtain and the zone pad are drawn with transparency on; the fourth number here is the alpha
// that goes with it.
constexpr Color kGateGlow{0.2f, 0.85f, 1.0f, 0.35f};
constexpr Color kPost{0.9f, 0.9f, 0.95f, 1};
constexpr Color kZonePaint{1.0f, 0.85f, 0.1f, 0.45f};
constexpr float kGateHeight = 5;  // m
}  // namespace

// root_ has to be made first because every part is parented under it, and the whole tree stays
// detached from the world until adopt(). The returned chain holds the same objects the scene gets.
std::vector<std::shared_ptr<GameObject>> CourseBuilder::build(const CoursePath& path) {
  root_ = make("Course", nullptr, {});
  road(path);
  startLine(path);
  corners(path);
  outside(path);
  finish(path);

  std::vector<std::shared_ptr<GameObject>> chain;
  int gates = 0, zones = 0;
  // Gates and zones are numbered separately in marker order: markers gate, gate, zone, gate give
  // Checkpoint1, Checkpoint2, Zone1, Checkpoint3.
  for (auto& m : path.markers)
    chain.push_back(m.kind == CourseMarker::kZone ? zone(m, ++zones) : gate(m, ++gates));
  // Each part of the chain reveals the next; only the first is there from the start.
  for (size_t i = 0; i < chain.size(); ++i) {
    // With three parts, 0 is active and lists 1, 1 lists 2, and 2 lists nothing because the loop
    // skips the link for the last one.
    chain[i]->setActive(i == 0);
    if (i + 1 == chain.size()) continue;
    Ref<GameObject> next(chain[i + 1]);
    // A part carries either a DriftPoint or a zonepoint, so just one of these two links is made.
    if (auto* p = chain[i]->getComponent<DriftPoint>()) p->acilcak.push_back(next);
    if (auto* z = chain[i]->getComponent<zonepoint>()) z->nextpoint.push_back(next);
  }
  for (auto& g : chain) {
    // Null for a zone. If the chain ends in a zone, every gate has a successor and all flags stay.
    auto* p = g->getComponent<DriftPoint>();
    // The last gate has nothing to point its flag at, so it keeps none.
    if (p && p->acilcak.empty() && p->flagfake) {
      p->flagfake->setActive(false);
      p->flagfake.reset();
    }
  }
  // Adopted only once the active states and links are set, so the scene never holds a half-linked
  // chain.
  level_.world().adopt(root_, &level_);
  keep_.clear();
  return chain;
}

// The path's markers are ignored here, so the track gets no gates, zones, finish or "fail"
// volumes.
void CourseBuilder::buildTrack(const CoursePath& path) {
  root_ = make("Track", nullptr, {});
  road(path);
  corners(path);
  level_.world().adopt(root_, &level_);
  keep_.clear();
}

// Posts stand at half the span either side of the parent's origin. The beam is 0.5 m longer than
// the span, which takes it to the outer faces of the 0.5 m thick posts.
void CourseBuilder::arch(GameObject& parent, float span, float height, Color color, const char* texture) {
  for (float sign : {-1.0f, 1.0f}) {
    auto post = make("Post", &parent, {sign * span * 0.5f, height * 0.5f, 0});
    look(*post, "cylinder", {0.5f, height, 0.5f}, kPost);
  }
  auto beam = make("Banner", &parent, {0, height, 0});
  auto* r = look(*beam, "box", {span + 0.5f, 1.2f, 0.4f}, color, texture, 0.5f);
  r->mat().tilingX = span / 2;
}

std::shared_ptr<GameObject> CourseBuilder::gate(const CourseMarker& m, int index) {
  float span = def_.width + 2 * def_.runoff;
  auto g = make("Checkpoint" + std::to_string(index), root_.get(), {m.position.x, 0, m.position.z}, m.yaw);
  // The glowing curtain is the gate's own look, so the gate knows when a camera sees it.
  auto* curtain = look(*g, "box", {span, kGateHeight - 0.6f, 0.25f}, kGateGlow, "", 0.7f, true);
  // look() turns shadows on for anything taller than 0.2 m, so the curtain has to turn them off
  // again.
  curtain->castShadows = false;
  g->addComponent<DriftPoint>();
  // The gate's origin is on the ground, so the box is raised by half its height to reach from 0 to
  // 5 m.
  trigger(*g, {span, kGateHeight, 2.5f}, {0, kGateHeight * 0.5f, 0});
  arch(*g, span, kGateHeight, {0.1f, 0.6f, 1.0f, 1}, "stripes");
  // The decoy flag: moved on to the next gate's place when this gate appears.
  auto flag = make("Flag", g.get(), {span * 0.5f + 1.5f, 0, 0});
  auto pole = make("Pole", flag.get(), {0, 2, 0});
  look(*pole, "cylinder", {0.12f, 4, 0.12f}, kPost);
  auto cloth = make("Cloth", flag.get(), {0.7f, 3.5f, 0});
  look(*cloth, "box", {1.4f, 0.9f, 0.05f}, {1, 0.3f, 0.1f, 1}, "", 0.4f);
  // build() reads this after linking, to hide the flag of a gate that ends the chain.
  g->getComponent<DriftPoint>()->flagfake = Ref<GameObject>(flag);
  return g;
}

std::shared_ptr<GameObject> CourseBuilder::zone(const CourseMarker& m, int index) {
  // Leaves 1 m of asphalt free on each side: a 24 m road gets a 22 m zone.
  float width = def_.width - 2;
  auto z = make("Zone" + std::to_string(index), root_.get(), {m.position.x, 0, m.position.z}, m.yaw);
  trigger(*z, {width, 4, kZoneLength}, {0, 2, 0});
  auto* hold = z->addComponent<zonepoint>();
  auto pad = make("Pad", z.get(), {0, kPaintTop + 0.01f, 0});
  auto* r = look(*pad, "box", {width, 0.02f, kZoneLength}, kZonePaint, "", 0.5f, true);
  r->castShadows = false;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      auto post = make("Marker", z.get(), {sx * width * 0.5f, 0.6f, sz * kZoneLength * 0.5f});
      look(*post, "cylinder", {0.35f, 1.2f, 0.35f}, {1, 0.8f, 0.1f, 1}, "", 0.6f);
    }
  // Signs over the far end, facing the car that drives in.
  auto board = make("Board", z.get(), {0, 0, kZoneLength * 0.5f + 1}, 180);
  label(*board, "HOLD 3 s", {0, 5.2f, 0}, 0, 1.0f, Color::yellow());
  // The three signs share one spot and start hidden. They are made here rather than with label(),
  // which returns nothing to keep a reference to.
  auto sign = [&](const char* name, const char* text, Color c) {
    auto s = make(name, board.get(), {0, 3.6f, 0});
    auto* t = s->addComponent<TextLabel3D>();
    t->text = text;
    t->height = 1.3f;
    t->color = c;
    s->setActive(false);
    return Ref<GameObject>(s);
  };
  hold->ready = sign("ready", "READY", Color::white());
  hold->wait = sign("wait", "WAIT...", Color::yellow());
  hold->okey = sign("okey", "OK!", Color::green());
  return z;
}

// The finish is not part of the chain: it is active from the start, however many gates are left.
void CourseBuilder::finish(const CoursePath& path) {
  float span = def_.width + 2 * def_.runoff;
  auto f = make("Finish", root_.get(), {path.finish.x, 0, path.finish.z}, path.finishYaw);
  trigger(*f, {span, kGateHeight, 3}, {0, kGateHeight * 0.5f, 0});
  arch(*f, span, kGateHeight + 1, Color::white(), "checker");
  label(*f, "FINISH", {0, kGateHeight + 2.2f, -0.3f}, 180, 1.4f, Color::white());
  auto line = make("FinishLine", root_.get(), {path.finish.x, kPaintTop, path.finish.z}, path.finishYaw);
  auto* r = look(*line, "box", {def_.width, 0.02f, 2}, Color::white(), "checker");
  // One repeat for each 2 m of width, so a 24 m road gets 12.
  r->mat().tilingX = def_.width / 2;
}

}  // namespace zv::game
