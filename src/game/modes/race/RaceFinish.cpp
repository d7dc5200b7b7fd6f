/*
 * Decides the race at the first arrival of a car tagged Player or Racer and carries out the
 * ending. start() readies the run and enables the finish collider; the trigger then leads to
 * endRace(), which settles win or loss, fills the result panels, switches cameras and stops cars.
 * Only a win pays.
 */
#include "game/modes/race/RaceFinish.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/modes/race/RaceCars.h"
#include "game/modes/race/RacePositions.h"
#include "game/modes/race/RaceResults.h"
#include "game/modes/race/RaceTime.h"
#include "game/progress/Keys.h"
#include "vehicle/CarController.h"

namespace zv::game {

void RaceFinish::start() {
  CanvasOver = GameOvers;
  CanvasFinish = Finisheds;
  gamemusic = music ? music->getRef<AudioSource>() : Ref<AudioSource>();
  beginRun();
  raceTime_ = world().findObjectOfType<RaceTime>();
  setFinishLive(true);
}

void RaceFinish::update() {
  // Refreshed from the store each frame, so a value set elsewhere lasts only until the next
  // update.
  sureint = engine().store().readInt(keys::kRaceTimeScore);
}

void RaceFinish::setFinishLive(bool live) {
  if (BoxCollider* col = finishcol.get()) col->setEnabled(live);
}

void RaceFinish::onTriggerEnter(GameObject& other) {
  // Several cars, or several colliders of one car, can enter; only the first arrival counts.
  if (decided_) return;
  if (other.tag() == "Player")
    endRace(true, other);
  else if (other.tag() == "Racer")
    endRace(false, other);
}

void RaceFinish::showResults(const GameObject& first) {
  auto* positions = world().findObjectOfType<RacePositions>();
  if (!positions) return;
  // The collider that crossed may be a part of the car; the standings know the car's own object.
  const GameObject* car = &first;
  while (car->parent() && car->tag() == car->parent()->tag()) car = car->parent();
  // Without a RaceTime in the scene the rows are built with a time of 0.
  const auto rows = raceResultRows(positions->standings(car), raceTime_ ? raceTime_->time : 0);
  for (RaceResults* panel : world().findObjectsOfType<RaceResults>()) panel->show(rows);
}

// The end-of-run steps the run core does not know: the music's object, the cameras, the four cars,
// and the clock.
void RaceFinish::endRace(bool won, const GameObject& first) {
  // Set before anything else, so a further trigger entry cannot end the race twice.
  decided_ = true;
  setShown(music, false);
  if (won) {
    win();
    if (raceTime_) raceTime_->say = false;
  } else {
    lose("a racer finished first");
  }
  showResults(first);
  setShown(Camkapa, false);
  setShown(Canvaskapa, false);
  setShown(Camac, true);
  for (auto* car : {&car1, &car2, &car3}) stopRaceCar(raceCar(*car, world()));
  if (won) {
    stopRaceCar(raceCar(car4, world()));
    // Taken from the clock itself, not from the stored score update() reads, so the pay matches
    // this race.
    sureint = raceTime_ ? raceSeconds(raceTime_->time) : 0;
    // 95 whole seconds pay 20 × 95 = 1900; with no clock the pay is 0.
    pay(kPayPerSecond * sureint);
  } else {
    world().destroy(object());
  }
  setFinishLive(false);
}

void RaceFinish::describe(ClassBuilder<RaceFinish>& b) {
  b.field("Camkapa", &RaceFinish::Camkapa);
  b.field("Canvaskapa", &RaceFinish::Canvaskapa);
  b.field("Camac", &RaceFinish::Camac);
  b.field("car1", &RaceFinish::car1);
  b.field("car2", &RaceFinish::car2);
  b.field("car3", &RaceFinish::car3);
  b.field("car4", &RaceFinish::car4);
  b.field("GameOvers", &RaceFinish::GameOvers);
  b.field("Finisheds", &RaceFinish::Finisheds);
  b.field("gamemusic", &RaceFinish::music);
  b.field("sureint", &RaceFinish::sureint);
  b.field("finishcol", &RaceFinish::finishcol);
  b.field("gameoverf", &RaceFinish::gameoverf);
  b.field("finishf", &RaceFinish::finishf);
  describeRunPhase(b);
}

}  // namespace zv::game
