#include "game/modes/race/RaceCircuit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/modes/drift/CourseBuilder.h"
#include "game/modes/race/CircuitBuilder.h"
#include "game/modes/race/RaceTrack.h"
#include "game/tuning/CarSelect.h"
#include "vehicle/RouteDriver.h"

namespace zv::game {

namespace {
constexpr float kCarLift = 0.2f;  // m above the road, so the wheels settle onto it
}

void RaceCircuit::awake() {
  const RaceTrackDef& def = raceTrack();
  lap_ = traceCourse(def.course);
  if (!lap_.error.empty() || lap_.corners.empty()) {
    engine().log().write("error", "race circuit: " + (lap_.error.empty() ? "no corners" : lap_.error));
    return;
  }
  lane_ = traceLane(def, lap_);
  CourseBuilder(object(), def.course, 0).buildTrack(lap_);
  GameObject& laneRoot = world().createObject("Lane", &object());
  DriftCourseDef laneDef = def.course;
  laneDef.path = "";
  CourseBuilder(laneRoot, laneDef, 0).buildTrack(lane_);
  CircuitBuilder::Made made = CircuitBuilder(object(), def, lap_, lane_).build({okses, guideHint, laneHint});

  auto place = [&](GameObject* o, PathPose p, float lift) {
    if (o) engine().teleport(*o, p.position + Vec3{0, lift, 0}, Quat::yaw(p.yaw));
  };
  place(cars.get(), poseAlong(lap_, def.grid[0].ahead, def.grid[0].side), kCarLift);
  for (size_t n = 0; n < racers.size() && n < def.racers.size(); ++n) {
    GameObject* racer = racers[n].get();
    if (!racer) continue;
    place(racer, poseAlong(lap_, def.grid[n + 1].ahead, def.grid[n + 1].side), kCarLift);
    if (auto* driver = racer->getComponent<RouteDriver>()) {
      const RacerLine& line = def.racers[n];
      driver->route = Ref<GameObject>(made.lines[n]);
      driver->markers.clear();
      driver->loop = false;
      driver->maxSpeed = line.maxSpeed;
      driver->cornerSpeed = line.cornerSpeed;
      driver->brakeDistance = line.brakeDistance;
      // Racers keep their own line and race door to door: holding back behind the car ahead stalls
      // the whole grid at the start and leaves a player who fell behind no way past.
      driver->avoidCars = false;
      // Except round the player's car: a player slow off the line is passed, not rear-ended.
      if (GameObject* player = playerCar(world()))
        driver->avoidCar = Ref<GameObject>(player->shared_from_this());
    }
  }
  place(lapMarker.get(), made.lapLine, 0);
  place(finish.get(), made.finishLine, 0);
  place(finishCamera.get(), made.finishCamera, 0);
}

// The player's car is known once the scene is in the world: the racers race door to door, but pass
// it (or hold back behind it), so a player slow off the line is not rear-ended.
void RaceCircuit::start() {
  GameObject* player = playerCar(world());
  if (!player) return;
  for (const Ref<GameObject>& racer : racers)
    if (auto* driver = racer ? racer->getComponent<RouteDriver>() : nullptr)
      driver->avoidCar = Ref<GameObject>(player->shared_from_this());
}

void RaceCircuit::describe(ClassBuilder<RaceCircuit>& b) {
  b.field("cars", &RaceCircuit::cars);
  b.field("racers", &RaceCircuit::racers);
  b.field("lapMarker", &RaceCircuit::lapMarker);
  b.field("finish", &RaceCircuit::finish);
  b.field("finishCamera", &RaceCircuit::finishCamera);
  b.field("okses", &RaceCircuit::okses);
  b.field("guideHint", &RaceCircuit::guideHint);
  b.field("laneHint", &RaceCircuit::laneHint);
}

}  // namespace zv::game
