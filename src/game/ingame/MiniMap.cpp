/*
 * Builds a fixed road map once, then moves car dots over it. start() fits the bounds of the roads
 * into the rect and leaves the scale, margin and bounds that toMap() needs, so these must be set
 * before a bar or dot is placed. lateUpdate() repositions the dots, and findCars() keeps the list
 * of car and dot pairs in step with the world at the start and every 120 frames.
 */
#include "game/ingame/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widgets.h"
#include "game/modes/city/CityMap.h"
#include "game/modes/race/RaceTrack.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleSettings.h"

namespace zv::game {

namespace {

constexpr Color kRoadLine{0.85f, 0.86f, 0.9f, 0.85f}, kWaterLine{0.35f, 0.6f, 0.95f, 0.8f};
constexpr Color kPlayer{1, 1, 1, 1}, kPolice{0.25f, 0.5f, 1, 1}, kOther{0.95f, 0.3f, 0.25f, 1};
constexpr int kLookEvery = 120;  // frames between looks for cars come or gone
constexpr float kPad = 12;       // reference pixels inside the rect's edge

// Reuses the object's UiRect if it has one, so the same call serves new objects and dots moved
// every frame.
UiRect& place(GameObject& o, float x, float y, float w, float h) {
  auto* r = o.getComponent<UiRect>();
  if (!r) r = o.addComponent<UiRect>();
  r->x = x, r->y = y, r->w = w, r->h = h;
  return *r;
}

}  // namespace

// Any map name other than "city" gives the race circuit.
std::vector<MiniMap::Road> MiniMap::roads() const {
  std::vector<Road> out;
  if (map == "city") {
    using city::kLandEast, city::kLandWest, city::kLines, city::kQuay, city::streetLine;
    const float lo = streetLine(0), hi = streetLine(kLines - 1);
    for (int k = 0; k < kLines; ++k) {
      out.push_back({{streetLine(k), 0, lo}, {streetLine(k), 0, hi}, 4, kRoadLine});
      out.push_back({{lo, 0, streetLine(k)}, {hi, 0, streetLine(k)}, 4, kRoadLine});
    }
    out.push_back({{kLandWest, 0, kQuay}, {kLandEast, 0, kQuay}, 3, kWaterLine});
    return out;
  }
  // The race: the lap and the finish lane, in steps of about 25 m.
  const RaceTrackDef& def = raceTrack();
  const CoursePath lap = traceCourse(def.course);
  const CoursePath lane = traceLane(def, lap);
  for (const CoursePath* path : {&lap, &lane}) {
    const float step = 25;
    // A leftover of 1 m or less is not drawn: a 110 m path ends with a bar from 100 to 110, a
    // 100.5 m path stops at 100.
    for (float s = 0; s + 1 < path->length; s += step) {
      float e = std::min(s + step, path->length);
      out.push_back({poseAlong(*path, s).position, poseAlong(*path, e).position, 5, kRoadLine});
    }
  }
  return out;
}

Vec2 MiniMap::toMap(Vec3 p) const {
  // North (+z) up, east (+x) to the right.
  return {margin_.x + (p.x - minX_) * scale_, margin_.y + (maxZ_ - p.z) * scale_};
}

void MiniMap::start() {
  const Rect r = screenRect(object());
  size_ = {r.w, r.h};
  const std::vector<Road> all = roads();
  if (all.empty()) return;
  float minX = all[0].a.x, maxX = minX, minZ = all[0].a.z, maxZ = minZ;
  for (const Road& road : all)
    for (Vec3 p : {road.a, road.b}) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
    }
  // The 1 m floor avoids a division by zero when the roads all share one x or one z.
  const float spanX = std::max(maxX - minX, 1.0f), spanZ = std::max(maxZ - minZ, 1.0f);
  // One scale for both axes keeps the shape, and the margin centres the looser axis. A 224 by 224
  // rect with spans of 400 and 200 m gives min(0.5, 1) = 0.5 px per m and margins of 12 and 62.
  scale_ = std::min((size_.x - 2 * kPad) / spanX, (size_.y - 2 * kPad) / spanZ);
  margin_ = {(size_.x - spanX * scale_) * 0.5f, (size_.y - spanZ * scale_) * 0.5f};
  minX_ = minX;
  maxZ_ = maxZ;
  GameObject& layer = world().createObject("Roads", &object());
  layer.addComponent<UiRect>()->stretch = true;
  for (const Road& road : all) {
    const Vec2 a = toMap(road.a), b = toMap(road.b);
    // Half a width of extra length closes the notches where bars meet at an angle.
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy) + road.width * 0.5f;
    GameObject& bar = world().createObject("Road", &layer);
    // Placed upright with its centre midway between a and b, then turned: a road running east on
    // the map has dy 0 and turns 90 degrees, one running north stays at 0.
    place(bar, (a.x + b.x - road.width) * 0.5f, (a.y + b.y - length) * 0.5f, road.width, length);
    auto* image = bar.addComponent<Image>();
    image->texture = "white";  // a textured image turns; a plain one would not
    image->color = road.color;
    // Clockwise from upright: the bar turned to run from a to b.
    image->rotation = std::atan2(dx, -dy) * kRadToDeg;
  }
  findCars();
}

void MiniMap::findCars() {
  sinceLook_ = 0;
  std::vector<CarController*> found = world().findObjectsOfType<CarController>();
  // Dots already made keep their cars; new cars get one; gone cars lose theirs.
  for (auto it = cars_.begin(); it != cars_.end();) {
    if (std::find(found.begin(), found.end(), it->first) == found.end()) {
      it->second->setActive(false);
      world().destroy(*it->second);
      it = cars_.erase(it);
    } else {
      ++it;
    }
  }
  for (CarController* c : found) {
    if (std::any_of(cars_.begin(), cars_.end(), [&](const auto& e) { return e.first == c; })) continue;
    GameObject& dot = world().createObject("Car", &object());
    // The corner position is temporary; lateUpdate() moves the dot to its car.
    place(dot, 0, 0, dotSize, dotSize);
    dot.addComponent<Image>()->texture = "circle";
    cars_.emplace_back(c, &dot);
  }
}

void MiniMap::lateUpdate() {
  // Looking before the loop lets a new dot be placed in the same frame.
  if (++sinceLook_ >= kLookEvery) findCars();
  const auto* settings = engine().system<VehicleSettings>();
  // Without the settings system no car counts as the player's, so no dot is white.
  const CarController* player = settings ? settings->playerCar() : nullptr;
  for (auto& [car, dot] : cars_) {
    const GameObject& body = car->object();
    const bool shown = body.activeInHierarchy() && !body.removalPending();
    dot->setActive(shown);
    if (!shown) continue;
    const Vec2 at = toMap(body.position());
    const bool mine = car == player;
    const float size = mine ? dotSize * 1.3f : dotSize;
    place(*dot, at.x - size * 0.5f, at.y - size * 0.5f, size, size);
    auto* image = dot->getComponent<Image>();
    // The player test comes first, then a name prefix test: "Police2" is blue, "OldPolice" is not.
    image->color = mine ? kPlayer : body.name().rfind("Police", 0) == 0 ? kPolice : kOther;
  }
}

}  // namespace zv::game
