/*
 * Builds the race circuit's scenery and race logic from a track definition and two paths, the lap
 * and the finish lane. The build method makes one detached tree of objects: walls and scenery
 * first, then gates and guide markers, then the checkpoints that refer to those. Only when it is
 * complete does the tree go to the world, and until then keep_ holds the objects. What the race
 * needs later, such as racing lines and the finish camera, comes back in Made.
 */
#include "game/modes/race/CircuitBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/modes/race/RacePoint.h"
#include "game/modes/race/waypoint.h"
#include "game/modes/track/CoursePath.h"

namespace zv::game {

namespace {
constexpr Color kWallRed{0.8f, 0.12f, 0.1f, 1};
constexpr Color kWallWhite{0.92f, 0.92f, 0.9f, 1};
constexpr Color kSteel{0.35f, 0.36f, 0.4f, 1};
constexpr Color kStandSeats[] = {{0.15f, 0.35f, 0.75f, 1}, {0.75f, 0.2f, 0.2f, 1}, {0.95f, 0.75f, 0.1f, 1}};
constexpr Color kGateGlow{0.1f, 0.9f, 1, 0.45f};
constexpr float kBarrierHeight = 1.1f;  // m
constexpr float kBarrierPiece = 6;      // m, longest barrier piece (so gaps can be cut where roads meet)
constexpr float kCheckpointHeight = 6;  // m
constexpr Color kBark{0.36f, 0.25f, 0.16f, 1};
constexpr Color kLeaves[] = {{0.2f, 0.42f, 0.16f, 1}, {0.16f, 0.34f, 0.14f, 1}, {0.28f, 0.45f, 0.18f, 1}};

// 0..1 from a tree's number and a channel: the same wood on every run.
float scatter(int n, int channel) {
  // Mixes the two numbers in unsigned arithmetic, where overflow wraps and is well defined, then
  // keeps the low 16 bits. Dividing by 65535 makes both 0 and 1 reachable, so a result must not be
  // scaled straight into an array index.
  uint32_t h = static_cast<uint32_t>(n) * 2654435761u ^ static_cast<uint32_t>(channel) * 40503u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xffff) / 65535.0f;
}
}  // namespace

CircuitBuilder::CircuitBuilder(GameObject& root, const RaceTrackDef& def, const CoursePath& lap,
                               const CoursePath& lane)
    : root_(root), def_(def), lap_(lap), lane_(lane), half_(def.course.width * 0.5f) {}

std::shared_ptr<GameObject> CircuitBuilder::make(const std::string& name, GameObject* parent, Vec3 pos,
                                                 float yaw) {
  // The parent is set before the position and yaw, which are therefore local to it. Group nodes
  // sit at zero with no turn, so path positions can be passed under them unchanged.
  auto o = root_.world().makeDetached(name);
  if (parent) o->setParent(parent, false);
  o->setLocalPosition(pos);
  o->setLocalRotation(Quat::yaw(yaw));
  keep_.push_back(o);
  return o;
}

MeshRenderer* CircuitBuilder::look(GameObject& o, const char* mesh, Vec3 size, Color color, float emission) {
  auto* r = o.addComponent<MeshRenderer>();
  r->mesh = mesh;
  r->size = size;
  r->color = color;
  r->emission = emission;
  r->castShadows = size.y > 0.2f;
  return r;
}

void CircuitBuilder::solid(GameObject& o, Vec3 size, Vec3 center) {
  // By class name: the collider's constructor lives with the physics code.
  auto* c = static_cast<BoxCollider*>(o.addComponent("BoxCollider"));
  if (!c) return;
  c->size = size;
  c->center = center;
}

void CircuitBuilder::trigger(GameObject& o, Vec3 size, Vec3 center) {
  auto* c = static_cast<BoxCollider*>(o.addComponent("BoxCollider"));
  if (!c) return;
  c->isTrigger = true;
  c->size = size;
  c->center = center;
}

CircuitBuilder::Made CircuitBuilder::build(const SceneParts& parts) {
  top_ = make("Built", nullptr, {});
  auto walls = make("Barriers", top_.get(), {});
  // Each road is walled with the other as the one to keep clear of, so both sets of walls open
  // where lap and lane meet. A single call would leave one road without walls.
  barriers(*walls, lap_, lane_);
  barriers(*walls, lane_, lap_);
  // The lane ends at a wall of tyres: a car that is still driving after the finish stops there.
  PathPose end = poseAlong(lane_, def_.laneLength);
  auto wall = make("LaneEnd", walls.get(), end.position + Vec3{0, kBarrierHeight * 0.5f, 0}, end.yaw);
  look(*wall, "box", {def_.course.width + 2 * kRunoff, kBarrierHeight * 1.5f, 1.5f},
       {0.08f, 0.08f, 0.08f, 1});
  solid(*wall, {def_.course.width + 2 * kRunoff, kBarrierHeight * 1.5f, 1.5f});

  auto scenery = make("Scenery", top_.get(), {});
  stands(*scenery);
  lamps(*scenery);
  trees(*scenery);
  startLine(*scenery);

  auto gates = make("Gates", top_.get(), {});
  const float span = def_.course.width + 2 * kRunoff;
  auto backGate = gate(*gates, "BackGate", poseAlong(lap_, def_.backGate), span);
  auto laneGate = gate(*gates, "FinishGate", poseAlong(lane_, def_.laneGate), span);
  // Turns an angle within the lap's last corner into a distance along the lap. If that corner runs
  // from 900 m to 1000 m and turns 90 degrees, a gate at 45 degrees lands at 950 m; the clamp
  // keeps it inside the corner. The lap must have at least one corner, as back() needs one.
  const auto& last = lap_.corners.back();
  float into =
      last.from + (last.to - last.from) * std::clamp(def_.trackGateDegrees / last.degrees, 0.0f, 1.0f);
  auto trackGate = gate(*gates, "TrackGate", poseAlong(lap_, into), span);
  // Starts switched off so that the lap can be driven round; the final checkpoint lists it in
  // acilcak.
  trackGate->setActive(false);

  auto guides = make("Guide", top_.get(), {});
  const float laneFrom = last.from;
  auto firstGuide = guide(*guides, "Guide", lap_, gridFront(def_) + 30, laneFrom - 20, def_.guideStep,
                          parts.guideHint, false);
  auto laneGuide = guide(*guides, "LaneGuide", lane_, 12, def_.laneFinish, 20, parts.laneHint, true);
  if (laneGuide) laneGuide->setActive(false);

  auto points = make("Checkpoints", top_.get(), {});
  // Has to follow the gates and guides, since the first and last checkpoints are linked to objects
  // made above.
  checkpoints(*points, parts, *backGate, *laneGate, *trackGate, *laneGuide);

  // The finish arch over the lane.
  PathPose finish = poseAlong(lane_, def_.laneFinish);
  auto finishArch = make("FinishArch", scenery.get(), finish.position, finish.yaw);
  arch(*finishArch, span, 7, Color::white(), "checker");
  auto flag = make("FinishLine", scenery.get(), finish.position + Vec3{0, 0.06f, 0}, finish.yaw);
  look(*flag, "box", {def_.course.width, 0.02f, 2.5f}, Color::white())->mat().texture = "checker";

  Made made;
  auto lines = make("RacingLines", top_.get(), {});
  for (size_t n = 0; n < def_.racers.size(); ++n) {
    auto line = make("RacingLine" + std::to_string(n + 1), lines.get(), {});
    int k = 0;
    for (Vec3 p : racingLine(def_, lap_, def_.racers[n])) make("M" + std::to_string(++k), line.get(), p);
    made.lines.push_back(line);
  }
  made.lapLine = poseAlong(lap_, 0);
  made.finishLine = finish;
  // Stands 22 m beyond the finish and 3 m outside the road's edge, turned 200 degrees from the
  // lane's heading: 180 to look back at the line and 20 more to look in over the road.
  PathPose cam = poseAlong(lane_, def_.laneFinish + 22, half_ + 3);
  made.finishCamera = {cam.position + Vec3{0, 3.2f, 0}, finish.yaw + 200};
  // Nothing built so far was part of the world, so the circuit appears there only when complete.
  // Emptying keep_ has to wait until adopt has taken the tree.
  root_.world().adopt(top_, &root_);
  keep_.clear();
  return made;
}

void CircuitBuilder::barriers(GameObject& parent, const CoursePath& path, const CoursePath& other) {
  const float off = half_ + kRunoff + def_.barrierGap;
  const float clear = half_ + kRunoff;  // m: no barrier this close to the other road's centreline
  int piece = 0;
  for (const auto& s : path.segments) {
    float len = distance(s.from, s.to);
    // Rounds up, so slices are equal and at most 6 m long: a 20 m segment becomes four of 5 m. The
    // minimum of one also covers a segment of zero length and keeps the divisions below valid.
    int parts = std::max(1, static_cast<int>(std::ceil(len / kBarrierPiece)));
    Vec3 side = headingOf(s.yaw + 90);
    for (int k = 0; k < parts; ++k) {
      Vec3 a = lerp(s.from, s.to, static_cast<float>(k) / parts);
      Vec3 b = lerp(s.from, s.to, static_cast<float>(k + 1) / parts);
      for (float sign : {-1.0f, 1.0f}) {
        // On an arc the inside wall is shorter than the slice and the outside one longer.
        float scale = 1;
        if (s.arc) {
          // The slice length gives back the radius of the road's centreline. With a radius of 40 m
          // and walls 10 m out, the inside piece shrinks to 30/40 = 0.75 and the outside one grows
          // to 1.25. The floor of 0.05 keeps the length positive where the bend is tighter than
          // the wall's offset.
          float radius = len / (kArcSliceDeg * kDegToRad);
          scale = std::max(0.05f, (radius - sign * s.turn * off) / radius);
        }
        Vec3 mid = lerp(a, b, 0.5f) + side * (sign * off);
        // Where the other road crosses this one's wall, the wall opens: no part of a piece may stand
        // on the other road or its gravel.
        const Vec3 ends[] = {a + side * (sign * off), mid, b + side * (sign * off)};
        if (std::any_of(std::begin(ends), std::end(ends),
                        [&](Vec3 p) { return distanceToPath(other, p) < clear; }))
          continue;
        // The extra length makes neighbours overlap. On an arc the pieces meet at an angle, so
        // they get more of it to close the wedge between them.
        float pieceLen = distance(a, b) * scale + (s.arc ? 0.4f : 0.05f);
        auto o = make("Barrier", &parent, {mid.x, kBarrierHeight * 0.5f, mid.z}, s.yaw);
        look(*o, "box", {0.6f, kBarrierHeight, pieceLen}, (piece++ % 2) ? kWallWhite : kWallRed);
        solid(*o, {0.6f, kBarrierHeight, pieceLen});
      }
    }
  }
}

void CircuitBuilder::stand(GameObject& parent, PathPose at, float length) {
  // Four tiers rising away from the road, a roof on posts, and one collider for the lot.
  auto s = make("Stand", &parent, at.position, at.yaw);
  // The tiers are blocks 1.2, 3, 4.8 and 6.6 m high, each 1.8 m further back, which equals their
  // depth, so they touch without gaps. The 90 degree turn lays a box's long z side along the
  // stand's x axis, which runs beside the road.
  for (int tier = 0; tier < 4; ++tier) {
    const float height = 1.2f + tier * 1.8f;  // m
    auto step = make("Tier", s.get(), {0, height * 0.5f, 1.4f + tier * 1.8f}, 90);
    look(*step, "box", {1.8f, height, length}, kStandSeats[tier % 3])->mat().texture = "noise";
    // The crowd in the tier's seats, drawn only.
    auto crowd = make("Crowd", s.get(), {0, height + 0.45f, 1.0f + tier * 1.8f}, 90);
    MeshRenderer* people = look(*crowd, "box", {0.8f, 0.9f, length - 1}, Color::white());
    people->texture = "crowd";
    people->worldTile = 4;
  }
  auto roof = make("Roof", s.get(), {0, 8.5f, 4.1f}, 90);
  look(*roof, "box", {8.5f, 0.3f, length + 2}, {0.85f, 0.86f, 0.88f, 1});
  for (float x : {-0.5f, 0.5f}) {
    auto post = make("Post", s.get(), {x * length, 4.2f, 7.6f});
    look(*post, "cylinder", {0.4f, 8.4f, 0.4f}, kSteel);
  }
  solid(*s, {length, 8, 7.5f}, {0, 4, 4.2f});
}

void CircuitBuilder::stands(GameObject& parent) {
  const float off = half_ + kRunoff + def_.barrierGap + 3;
  for (const Stand& st : def_.stands) {
    // The value of side both scales the offset and picks the facing, so it works as 1 or -1:
    // positive puts the stand on the right of the driving direction.
    PathPose p = poseAlong(lap_, st.at, st.side * off);
    // Facing the road: the tiers rise away from it.
    stand(parent, {p.position, st.side > 0 ? p.yaw + 90 : p.yaw - 90}, st.length);
  }
  PathPose lane = poseAlong(lane_, def_.laneFinish - 10, -(off));
  stand(parent, {lane.position, lane.yaw - 90}, 50);
}

void CircuitBuilder::lamps(GameObject& parent) {
  const float off = half_ + kRunoff + def_.barrierGap + 1.5f;
  int n = 0;
  for (float s = 20; s < lap_.length; s += def_.lampStep) {
    // The count goes up before the test below can skip a lamp, so a gap does not shift the left
    // and right pattern of the lamps after it.
    float sign = (n++ % 2) ? 1.0f : -1.0f;
    PathPose p = poseAlong(lap_, s, sign * off);
    if (distanceToPath(lap_, p.position) < off - 0.5f || distanceToPath(lane_, p.position) < off) continue;
    // Turned so that the lamp's z axis points at the road: the head ends 2.2 m nearer to it than
    // the pole, 0.7 m past the barrier line.
    auto lamp = make("Lamp", &parent, p.position, p.yaw + (sign > 0 ? -90.0f : 90.0f));
    auto pole = make("Pole", lamp.get(), {0, 4.5f, 0});
    look(*pole, "cylinder", {0.3f, 9, 0.3f}, kSteel);
    auto arm = make("Arm", lamp.get(), {0, 8.9f, 1.1f});
    look(*arm, "box", {0.2f, 0.2f, 2.4f}, kSteel);
    auto head = make("Head", lamp.get(), {0, 8.7f, 2.2f});
    look(*head, "box", {0.6f, 0.25f, 1.0f}, {1, 0.95f, 0.75f, 1}, 1);
    // Only the pole stops a car.
    auto base = make("Base", lamp.get(), {0, 1, 0});
    solid(*base, {0.4f, 2, 0.4f});
  }
}

void CircuitBuilder::trees(GameObject& parent) {
  const float clear = half_ + kRunoff + def_.barrierGap + 6;  // m from the lap's line: past the lamps
  auto wood = make("Trees", &parent, {});
  int n = 0;
  for (float s = 0; s < lap_.length; s += def_.treeStep)
    for (float sign : {-1.0f, 1.0f}) {
      // Numbered before any tree is skipped, so that leaving one out does not change the place,
      // size or kind of the others.
      ++n;
      const float along = s + (scatter(n, 0) - 0.5f) * def_.treeStep;
      const float out = clear + scatter(n, 1) * def_.treeBand;
      PathPose p = poseAlong(lap_, along, sign * out);
      // Clear of the road, the lane and the stands, wherever the lap folds back near itself.
      if (distanceToPath(lap_, p.position) < clear - 1 || distanceToPath(lane_, p.position) < clear) continue;
      bool nearStand = false;
      for (const Stand& st : def_.stands)
        nearStand |= distance(poseAlong(lap_, st.at).position, p.position) < st.length * 0.5f + clear + 10;
      if (nearStand) continue;
      const float size = 0.75f + 0.5f * scatter(n, 2);
      auto tree = make("Tree", wood.get(), p.position, scatter(n, 3) * 360);
      // All parts scale together, so the trunk's foot stays on the ground. At size 1 the trunk is
      // 3 m high, a fir's crown spans 1.5 to 8.5 m and a broadleaf's 2.3 to 6.1 m, so either crown
      // covers the trunk's top.
      auto trunk = make("Trunk", tree.get(), {0, 1.5f * size, 0});
      look(*trunk, "cylinder", {0.35f * size, 3 * size, 0.35f * size}, kBark);
      const Color leaves = kLeaves[n % 3];
      // Firs and broadleaves, about one in three a fir.
      if (scatter(n, 4) < 0.35f) {
        auto crown = make("Crown", tree.get(), {0, 5 * size, 0});
        look(*crown, "cone", {3 * size, 7 * size, 3 * size}, leaves);
      } else {
        auto crown = make("Crown", tree.get(), {0, 4.2f * size, 0});
        look(*crown, "sphere", {4.2f * size, 3.8f * size, 4.2f * size}, leaves);
      }
    }
}

void CircuitBuilder::startLine(GameObject& parent) {
  PathPose line = poseAlong(lap_, 0);
  auto stripe = make("StartLine", &parent, line.position + Vec3{0, 0.06f, 0}, line.yaw);
  look(*stripe, "box", {def_.course.width, 0.02f, 2}, Color::white())->mat().texture = "checker";
  auto gantry = make("StartGantry", &parent, line.position, line.yaw);
  arch(*gantry, def_.course.width + 2 * kRunoff, 7.5f, {0.1f, 0.1f, 0.12f, 1}, "checker");
  for (size_t i = 0; i < def_.grid.size(); ++i) {
    PathPose slot = poseAlong(lap_, def_.grid[i].ahead + 2.6f, def_.grid[i].side);
    auto box = make("GridSlot", &parent, slot.position + Vec3{0, 0.06f, 0}, slot.yaw);
    look(*box, "box", {2.6f, 0.02f, 0.25f}, Color::white());
  }
}

void CircuitBuilder::arch(GameObject& parent, float span, float height, Color color, const char* texture) {
  // Drawn only, with no colliders, so the posts do not stop a car. The beam is centred on height:
  // at 6 m its underside hangs at 5.3 m.
  for (float sign : {-1.0f, 1.0f}) {
    auto post = make("Post", &parent, {sign * span * 0.5f, height * 0.5f, 0});
    look(*post, "cylinder", {0.6f, height, 0.6f}, kSteel);
  }
  auto beam = make("Banner", &parent, {0, height, 0});
  auto* r = look(*beam, "box", {span + 0.6f, 1.4f, 0.4f}, color, 0.4f);
  r->mat().texture = texture;
  r->mat().tilingX = span / 2;
}

std::shared_ptr<GameObject> CircuitBuilder::gate(GameObject& parent, const std::string& name, PathPose at,
                                                 float span) {
  // A centre at 0.6 and a height of 1.2 barrier heights put the gate's foot on the ground. It is
  // solid, so the way is opened or shut by switching the whole object off or on.
  auto g = make(name, &parent, at.position + Vec3{0, kBarrierHeight * 0.6f, 0}, at.yaw);
  auto* r = look(*g, "box", {span, kBarrierHeight * 1.2f, 0.8f}, kWallRed);
  r->mat().texture = "arrow";
  solid(*g, {span, kBarrierHeight * 1.2f, 0.8f});
  return g;
}

std::vector<std::shared_ptr<GameObject>> CircuitBuilder::checkpoints(
    GameObject& parent, const SceneParts& parts, GameObject& backGate, GameObject& laneGate,
    GameObject& trackGate, GameObject& laneGuide) {
  // The race is two laps laid out as one chain: with 5 checkpoints in def_, points 1 to 5 are the
  // first lap, 6 to 10 the same places again, and 11 the last checkpoint. More laps would need
  // more copies here.
  std::vector<std::pair<const CoursePath*, float>> places;
  for (float s : def_.checkpoints) places.push_back({&lap_, s});
  for (float s : def_.checkpoints) places.push_back({&lap_, s});
  places.push_back({&lap_, def_.lastCheckpoint});
  const float span = def_.course.width + 2 * kRunoff;
  std::vector<std::shared_ptr<GameObject>> chain;
  for (size_t i = 0; i < places.size(); ++i) {
    PathPose p = poseAlong(*places[i].first, places[i].second);
    auto cp = make("RacePoint" + std::to_string(i + 1), &parent, p.position, p.yaw);
    auto curtain = make("Curtain", cp.get(), {0, kCheckpointHeight * 0.5f, 0});
    auto* glow = look(*curtain, "box", {span, kCheckpointHeight, 0.2f}, kGateGlow, 0.7f);
    glow->mat().transparent = true;
    glow->castShadows = false;
    arch(*cp, span, kCheckpointHeight, {0.05f, 0.6f, 0.9f, 1}, "");
    trigger(*cp, {span, kCheckpointHeight, 3}, {0, kCheckpointHeight * 0.5f, 0});
    auto* rp = cp->addComponent<RacePoint>();
    rp->okses = parts.okses;
    // Only the first is open at the start; each one opens the next.
    if (i > 0) cp->setActive(false);
    chain.push_back(cp);
  }
  // A second pass, because a point can be linked to the next only once that one exists. Here
  // acilcak takes objects that start inactive and kapancak ones that start active. If def_ lists
  // no checkpoints, the single point is both first and last and gets all the gates.
  for (size_t i = 0; i < chain.size(); ++i) {
    auto* rp = chain[i]->getComponent<RacePoint>();
    if (i + 1 < chain.size()) rp->acilcak.push_back(Ref<GameObject>(chain[i + 1]));
    if (i == 0) rp->kapancak.push_back(Ref<GameObject>(backGate.shared_from_this()));
    if (i + 1 == chain.size()) {
      // The second lap's last checkpoint sends everyone down the finish lane.
      rp->acilcak.push_back(Ref<GameObject>(trackGate.shared_from_this()));
      rp->acilcak.push_back(Ref<GameObject>(laneGuide.shared_from_this()));
      rp->kapancak.push_back(Ref<GameObject>(laneGate.shared_from_this()));
    }
  }
  return chain;
}

std::shared_ptr<GameObject> CircuitBuilder::guide(GameObject& parent, const std::string& name,
                                                  const CoursePath& path, float from, float to, float step,
                                                  const Ref<GameObject>& hint, bool second) {
  const std::string material = second ? "guide2" : "guide";
  std::vector<std::shared_ptr<GameObject>> chain;
  // Both ends count, so 12 to 60 in steps of 20 gives markers at 12, 32 and 52. The step must be
  // above zero; when from lies beyond to there are no markers and the result is null.
  for (float s = from; s <= to; s += step) {
    PathPose p = poseAlong(path, s);
    auto m = make(name + std::to_string(chain.size() + 1), &parent, p.position, p.yaw);
    // An arrow on the road and a beacon over it, in the route's shared colour.
    auto arrow = make("Arrow", m.get(), {0, 0.07f, 0});
    auto* a = look(*arrow, "box", {3, 0.02f, 4}, Color::yellow(), 0.6f);
    // The first renderer to name the shared material gives it its look.
    a->material = material;
    auto beacon = make("Beacon", m.get(), {0, 3.2f, 0});
    auto* b = look(*beacon, "sphere", {0.8f, 0.8f, 0.8f}, Color::yellow(), 0.8f);
    b->material = material;
    trigger(*m, {def_.course.width + 2 * kRunoff, 4, 3}, {0, 2, 0});
    RouteMarker* w = second ? static_cast<RouteMarker*>(m->addComponent<waypoint2>())
                            : static_cast<RouteMarker*>(m->addComponent<waypoint>());
    w->point = Ref<GameObject>(m);
    w->hint = hint;
    w->waypointmat = material;
    // Only the first marker stays active, and each one reaches its successor through nextpoint.
    if (!chain.empty()) {
      chain.back()->getComponent<RouteMarker>()->nextpoint = Ref<GameObject>(m);
      m->setActive(false);
    }
    chain.push_back(m);
  }
  return chain.empty() ? nullptr : chain.front();
}

}  // namespace zv::game
