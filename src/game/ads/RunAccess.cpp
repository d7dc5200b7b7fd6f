#include "game/ads/RunAccess.h"

#include "engine/audio/AudioSource.h"
#include "game/modes/drift/DriftManager.h"
#include "game/modes/parking/ParkManager.h"
#include "vehicle/CarController.h"

namespace zv::game {

namespace {

void hide(const Ref<GameObject>& o) {
  if (o) o->setActive(false);
}

void restartMusic(const Ref<AudioSource>& music) {
  if (!music) return;
  // A looping source that plays already would keep its place; the run starts its music anew.
  music->stop();
  music->play();
}

void handBack(CarController* car) {
  if (!car) return;
  car->canControl = true;
  // The end of the run held the brake on; the driver's own input takes over from here.
  car->brakeInput = 0;
  car->startEngine();
}

}  // namespace

void continueParkingRun(ParkManager& park) {
  park.crash = ParkManager::kHitLimit - 1;
  hide(park.wait);
  hide(park.ready);
  hide(park.oke);
  restartMusic(park.gamemusic);
  park.gameoverf = false;
  handBack(park.car.get());
  hide(park.CanvasOver);
}

void continueDriftRun(DriftManager& drift, float timeLeft) {
  drift.crash = DriftManager::kCrashLimit - 1;
  drift.time = timeLeft;
  restartMusic(drift.gamemusic);
  drift.gameoverf = false;
  handBack(drift.carControllerScript.get());
  hide(drift.CanvasOver);
}

}  // namespace zv::game
