#include "game/ads/ContinueEffects.h"

#include "engine/core/Engine.h"
#include "game/ads/RunAccess.h"
#include "game/modes/drift/DriftManager.h"
#include "game/modes/parking/ParkManager.h"
#include "game/tuning/CarSelect.h"

namespace zv::game {

namespace {

template <typename M>
Ref<M> controllerOnPlayer(World& world) {
  GameObject* car = playerCar(world);
  return car ? car->getRef<M>() : Ref<M>();
}

}  // namespace

void watchad1::start() {
  park = controllerOnPlayer<ParkManager>(world());
}

void watchad1::WatchAd() {
  if (park) continueParkingRun(*park);
}

void watchad1::describe(ClassBuilder<watchad1>& b) {
  b.field("park", &watchad1::park);
  b.op("WatchAd", &watchad1::WatchAd);
}

// The panel shows as the level is lost, so `time` is what was left then: nothing after running out,
// the rest of the clock after the third crash.
void watchad1drift::start() {
  park = controllerOnPlayer<DriftManager>(world());
  if (park) time = park->time;
  timeek = kExtraTime;
}

void watchad1drift::WatchAd() {
  if (park) continueDriftRun(*park, timeek + time);
}

void watchad1drift::describe(ClassBuilder<watchad1drift>& b) {
  b.field("park", &watchad1drift::park);
  b.field("time", &watchad1drift::time);
  b.field("timeek", &watchad1drift::timeek);
  b.op("WatchAd", &watchad1drift::WatchAd);
}

}  // namespace zv::game
