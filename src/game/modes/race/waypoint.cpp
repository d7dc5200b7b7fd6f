/*
 * Runs one guide marker from arrival to hand-over: the trigger records the arrival, then update()
 * times the wait, reveals the next marker and ends this behaviour.
 */
#include "game/modes/race/waypoint.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"

namespace zv::game {

namespace {
constexpr Color kGreen = Color::green();
constexpr Color kYellow = Color::yellow();  // (255, 235, 4)

}  // namespace

void RouteMarker::awake() {
  setShown(nextpoint, false);
}

void RouteMarker::start() {
  reached = false;
  elapsed = 0;
  setShown(nextpoint, false);
  setShown(hint, false);
}

void RouteMarker::colour(Color c) {
  if (waypointmat.empty()) return;
  if (auto m = engine().materials().get(waypointmat)) m->color = c;
}

void RouteMarker::onTriggerEnter(GameObject& other) {
  if (other.name() != reactsTo_) return;
  // Entering again during the wait starts it over.
  elapsed = 0;
  reached = true;
  setShown(hint, true);
  colour(kGreen);
}

void RouteMarker::update() {
  // Time counts only while the hint is visible, so hiding the hint pauses the hand-over.
  if (hint && hint->activeInHierarchy()) elapsed += engine().time().dt();
  if (!reached || elapsed < kHandOver) return;
  elapsed = 0;
  colour(kYellow);
  setShown(hint, false);
  setShown(point, false);
  setShown(nextpoint, true);
  world().destroy(*this);
}

}  // namespace zv::game
